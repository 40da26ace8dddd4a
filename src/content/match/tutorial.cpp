/*
 * Builds the help as one window whose body holds a stack of hidden pages and a single button, then
 * hands these to TutorialGameplay, which takes the pages in table order. A table pairs each page's
 * text with a function that draws its picture. Those functions share small helpers that place
 * figures, controls, icons and captions by their distance from the picture's centre. What moves in
 * the pictures runs on looping animators in real time, because the help pauses the match.
 */
#include "content/match/tutorial.h"

#include "content/figure/basic_clips.h"
#include "content/match/hud.h"
#include "game/duel/tutorial_gameplay.h"

namespace content {

namespace {

// A picture's things are placed from its centre, in canvas pixels.
constexpr float kFloor = 100;

// The clip is taken by value because it is changed below, so a caller may pass any clip made for a
// match, such as Walk or Taunt, and the original keeps its cues and tracks.
void AddActor(Object& picture, std::string sheet, float x, Clip clip, bool facesLeft = false) {
  Object& figure = AddBox(picture, "figur", {kCentre, {x, kFloor}});
  figure.mirrored = facesLeft;
  figure.Add<Image>("effects/shadow", 0.62f);
  AddFigure(figure, std::move(sheet), 0.62f);
  // Of the clip only the poses stay. Cues can play sounds or run code and tracks draw further
  // sprites, which would repeat with every loop of a small picture.
  clip.loop = true;
  clip.cues.clear();
  clip.tracks.clear();
  figure.Add<Animator>(std::move(clip)).realTime = true;
}

void AddCaption(Object& picture, float x, std::string text) {
  AddLabel(picture, "nama", {kCentre, {x, 82}}, std::move(text), Bold(22));
}

void AddControl(Object& picture, float x, float diameter, std::string icon, Tone tone) {
  AddDisc(picture, "tombol", kCentre, {x, -8}, diameter, std::move(icon), tone);
}

void AddThing(Object& picture, Vec2 at, float size, std::string sprite) {
  AddIcon(picture, "gambar", {kCentre, at, {size, size}}, std::move(sprite));
}

// The attacker stands 50 left of x and the villain 60 right of it, mirrored to face him. The clips
// share one timeline: the wind-up is reached at 0.28 and the blow at 0.38. The villain's second
// resting key, also at 0.38, holds him still until then; without it he would start to recoil from
// 0.
void AddBlow(Object& picture, float x) {
  const Stance windUp{.lean = -8, .face = face::kTense, .nearArm = {-70, 20}};
  const Stance blow{.lean = 18,
                    .face = face::kAttack,
                    .nearArm = {92, 92, 1.5f},
                    .farArm = {-30, 30},
                    .nearLeg = {-40, -35},
                    .farLeg = {40, 0}};
  const Stance hurt{.lean = -22, .head = -14, .face = face::kHurt, .nearArm = {-70, -100}};
  AddActor(picture, "villains/borvik", x + 60,
           {.poses = {{0, Stance{}}, {0.38f, Stance{}}, {0.46f, hurt}, {0.7f, hurt}}}, true);
  AddActor(picture, FighterSheet(0), x - 50,
           {.poses = {{0, Stance{}}, {0.28f, windUp}, {0.38f, blow, Ease::In}, {0.65f, blow}}});
  // The first key is at 0.38 to match the blow's key above. Change the two together, or the spark
  // parts from the hit.
  const Track spark{.sprite = "effects/spark",
                    .unit = 0.6f,
                    .keys = {{0.38f}, {0.7f, {}, 20, {1.15f, 1.15f}, 0, Ease::In}}};
  AddBox(picture, "percik", {kCentre, {x + 32, 10}})
      .Add<Animator>(Clip{.loop = true, .tracks = {spark}})
      .realTime = true;
}

// The knob is 24 pixels right of its base, so the stick looks pushed the way the figure walks.
void DrawMoving(Object& picture) {
  AddThing(picture, {-250, -14}, 150, "icons/stick-base");
  AddThing(picture, {-226, -14}, 72, "icons/stick-knob");
  AddCaption(picture, -250, "Jalan");
  AddActor(picture, FighterSheet(0), 0, Walk(0.6f));
  AddControl(picture, 250, 104, "icons/jump", kYellow);
  AddCaption(picture, 250, "Lompat");
}

// The skill buttons are 95 apart and 86 wide, which leaves 9 between them. One caption under the
// middle one, at 215, serves all three.
void DrawAttacking(Object& picture) {
  AddBlow(picture, -240);
  AddControl(picture, -10, 116, "icons/fist", kRed);
  AddCaption(picture, -10, "Pukul");
  AddControl(picture, 120, 86, "skill-icons/boran-s1", kBlue);
  AddControl(picture, 215, 86, "skill-icons/boran-s2", kTeal);
  AddControl(picture, 310, 86, "skill-icons/boran-s3", kPurple);
  AddCaption(picture, 215, "Skill Y, A dan B");
}

void DrawUltimate(Object& picture) {
  AddThing(picture, {-250, -8}, 104, "props/bottle-energy");
  AddCaption(picture, -250, "Botol energi");
  AddThing(picture, {-135, -8}, 48, "icons/right");
  AddControl(picture, -20, 116, "icons/bolt", kPurple);
  AddCaption(picture, -20, "Ultimate");
  AddThing(picture, {220, 0}, 220, "effects/aura");
  AddActor(picture, FighterSheet(0), 220, Taunt());
}

// The "2" is a sample written on the heart, not a count that is kept up to date.
void DrawSurviving(Object& picture) {
  AddThing(picture, {-250, -8}, 104, "props/bottle-health");
  AddCaption(picture, -250, "Botol obat");
  AddThing(picture, {-135, -8}, 48, "icons/right");
  AddControl(picture, -20, 116, "icons/med", kGreen);
  AddCaption(picture, -20, "Medkit");
  AddThing(picture, {220, -8}, 112, "icons/heart");
  AddLabel(picture, "angka", {kCentre, {220, -14}}, "2", Bold(52));
  AddCaption(picture, 220, "Nyawa cadangan");
}

struct Page {
  void (*draw)(Object& picture);
  const char* text;
};

// The order here is the order of the pages. Both the pages and the dots are counted from this
// table, so a new row needs no other change.
constexpr Page kPages[] = {
    {DrawMoving,
     "Geser stik untuk berjalan, atau tekan A dan D di papan ketik. Ketuk tombol kuning untuk "
     "melompat."},
    {DrawAttacking,
     "Dekati musuh, lalu pukul! Skill lebih kuat, tetapi harus ditunggu sebelum bisa dipakai "
     "lagi."},
    {DrawUltimate,
     "Energi terisi sendiri, dan lebih cepat dengan botol energi. Saat penuh, lepaskan ultimate!"},
    {DrawSurviving, "Medkit memulihkan darahmu. Habiskan semua nyawa musuh sebelum nyawamu habis!"},
};

Object& AddPage(Object& body, int index) {
  Object& page = AddBox(body, "panelTutorial", Place::Fill());
  page.SetActive(false);
  Object& picture =
      AddPlate(page, "gambar", {kTop, {0, 132}, {0, 252}, {1, 0}}, Flat(kSky.flat)).object();
  // The ground's centre is 126 - 38 = 88 below the picture's centre and its height is 68, so it
  // reaches from 54 to 122. The floor line at 100 falls inside it, and figures seem to stand on
  // it.
  AddPlate(picture, "tanah", {kBottom, {0, -38}, {-8, 68}, {1, 0}}, {kCream.shade, 14});
  kPages[index].draw(picture);
  AddLabel(page, "penjelasan", {kTop, {0, 312}, {-32, 84}, {1, 0}}, kPages[index].text, Prose(27));
  // Each page has the whole row of dots with its own one lit. On the second page they are at 32,
  // 66, 100 and 134, and the one at 66 is yellow.
  for (int i = 0; i < std::ssize(kPages); ++i) {
    const Place place{kBottomLeft, {32 + 34.f * static_cast<float>(i), -44}, {22, 22}};
    AddPlate(page, "titik", place, {i == index ? kYellow.flat : kPanel.shade, 11, 3, kInk});
  }
  return page;
}

}  // namespace

void AddTutorial(Scene& scene) {
  Object& root = scene.Add("TutorialGameplay");
  const Window window = AddWindow(AddCanvas(root, "layar", 30), "objPanelTutor", "Cara Bermain",
                                  {kCentre, {0, 14}, {840, 530}}, kBlue);
  auto& tutorial = root.Add<TutorialGameplay>();
  tutorial.objPanelTutor = window.root;
  for (int i = 0; i < std::ssize(kPages); ++i)
    tutorial.panelTutorial.push_back(AddPage(window.body, i));
  // The button belongs to the window's body and not to a page, so it stays in place while the
  // pages change.
  tutorial.nextButton =
      AddTextButton(window.body, "nextButton", {kBottom, {0, -44}, {280, 80}}, "Lanjut");
}

}  // namespace content
