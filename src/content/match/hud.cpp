/*
 * Builds the frame of a match's screen: the manager object, four canvases' worth of shared parts,
 * and the pieces that each mode adds for itself. AddHud creates the canvases, lets
 * AddFightOverlays, AddFightControls and AddTrays fill the manager's fields, and returns a Hud of
 * references that the other functions here take to find the right canvas. Health bars are apart
 * from this: they are built in pixels, scaled into the world, and keep a box that must follow
 * their drawing. AddHealthBar comes first, then AddLivesHeart, then RaiseBar.
 */
#include "content/match/hud.h"

#include "content/match/scale.h"
#include "game/common/controls_give_way.h"
#include "game/common/scene_names.h"
#include "game/lobby/pindah_secene.h"

namespace content {

namespace {

// The slider is inset by 44 at both ends to leave room for the two icons, so it is 274 - 88 = 186
// wide.
Slider& AddZoom(Object& canvas) {
  Object& pill = AddPlate(canvas, "zoom", {kBottom, {-40, -50}, {274, 68}},
                          {kInk.WithAlpha(0.35f), 34, 2, kCream.shade.WithAlpha(0.5f)})
                     .object();
  AddLabel(pill, "teks", {kTop, {0, -6}}, "Zoom", Bold(16, kCream.flat));
  AddIcon(pill, "dekat", {kLeft, {32, 0}, {38, 38}}, "icons/zoom-in");
  AddIcon(pill, "jauh", {kRight, {-32, 0}, {38, 38}}, "icons/zoom-out");
  return AddSlider(pill, "cameraSlider", Place::Inset(44, 0, 44, 0), "icons/camera");
}

}  // namespace

Hud AddHud(Object& root) {
  auto& ui = root.Add<UIManager>();
  ui.targetTeleportBalikKeMap = root.AddChild("targetTeleportBalikKeMap", {0, kArenaHeight / 2});
  Object& backdrop = AddCanvas(root, "hiasan");
  Object& controls = AddCanvas(root, "kendali", 10);
  controls.Add<KendaliMengalah>();
  AddFightOverlays(ui, backdrop);
  AddFightControls(ui, controls);
  AddTrays(ui, controls);
  // Braced initialisers run from left to right, so the panel canvas is made before the zoom
  // slider. The slider goes on the controls canvas, where panels at depth 20 lie over it.
  return {ui, backdrop, controls, AddCanvas(root, "panel", 20), AddZoom(controls)};
}

Label& AddCounter(const Hud& hud, std::string name, float x, std::string icon, std::string text) {
  Object& plate =
      AddPlate(hud.controls, "papan", {kTop, {x, 42}, {176, 64}}, Raised(kPanel, 22)).object();
  AddIcon(plate, "ikon", {kLeft, {36, -2}, {36, 38}}, std::move(icon));
  // The icon is centred 36 from the left edge and 36 wide, so it ends at 54; the inset of 58 keeps
  // the text clear of it.
  return AddLabel(plate, std::move(name), Place::Inset(58, 2, 14, 8), std::move(text), Bold(35));
}

Button& AddCornerButton(Object& canvas, std::string name, Vec2 corner, std::string icon,
                        std::string caption, Tone tone) {
  // Mirrors the offset so that the button moves away from the screen's edge: 52 from the left
  // corner, -52 from the right one. A corner other than kTopLeft is treated as a right-hand one.
  const float inwards = corner == kTopLeft ? 1 : -1;
  // The whole 88 by 100 area is the button, so a touch on the caption counts as well as one on the
  // disc.
  Object& area = AddBox(canvas, std::move(name), {corner, {52 * inwards, 58}, {88, 100}});
  AddDisc(area, "bulatan", kTop, {0, 40}, 72, std::move(icon), tone);
  AddLabel(area, "teks", {kBottom, {0, -12}}, std::move(caption), Bold(17, kCream.flat));
  return MakeButton(area);
}

Button& AddExitButton(const Hud& hud, std::string name) {
  constexpr int kOverEverything = 100;
  Button& exit =
      AddCornerButton(hud.panels, std::move(name), kTopLeft, "icons/exit", "Keluar", kRed);
  // Depth orders it among the other children of the panel canvas, so a panel given a depth of 100
  // or more would compete with it.
  exit.object().depth = kOverEverything;
  return exit;
}

void LeadsToLobby(Button& button) {
  auto& pindah = button.object().Add<PindahSecene>();
  // The listener holds a reference to a component on the button's own object, so that component
  // must stay there as long as the button can be clicked.
  OnClick(button, [&pindah] { pindah.ButtonPindahScene(scenes::kLobby); });
}

Object& AddStartBanner(const Hud& hud, std::string name) {
  Object& banner = AddBox(hud.backdrop, std::move(name), {kCentre, {0, -130}});
  banner.SetActive(false);
  // The rays fade in over the first 0.2 s while turning 6 degrees, then turn 84 more in 2.8 s.
  // Both stretches make 30 degrees a second, so the end of the fade does not show as a change of
  // pace.
  const Track rays{.sprite = "effects/rays",
                   .keys = {{0, {}, 0, {1, 1}, 0}, {0.2f, {}, 6}, {3, {}, 90}}};
  banner.Add<Animator>(Clip{.name = "mulai",
                            .length = 3,
                            .tracks = {rays},
                            .cues = {{0, "sfx/start"}, {0.1f, "voice/notice/mulai"}}});
  Object& ribbon = AddPlate(banner, "pita", {.size = {500, 124}}, Raised(kRed, 34)).object();
  AddLabel(ribbon, "teks", Place::Inset(96, 4, 96, 14), "MULAI!", Bold(84, kYellow.flat));
  AddIcon(ribbon, "ikon", {kLeft, {56, -3}, {68, 68}}, "icons/swords");
  AddIcon(ribbon, "ikon", {kRight, {-56, -3}, {68, 68}}, "icons/swords");
  const Track slam{
      .object = Track::kSelf,
      .keys = {{0, {}, 10, {1.1f, 0.3f}, 0}, {.time = 0.22f, .angle = 3, .ease = Ease::Overshoot}}};
  // The ribbon has its own Animator because the banner's is taken by the rays and the sounds. It
  // lands in 0.22 s, still tilted by 3.
  ribbon.Add<Animator>(Clip{.name = "hentak", .tracks = {slam}});
  return banner;
}

// The parts are laid out in pixels and the group's scale of kPixel brings them to world size. The
// frame must stay the first widget beneath the group, since AddLivesHeart and RaiseBar find it by
// that.
HealthBar& AddHealthBar(Object& parent, std::string name, Tone tone, float width) {
  constexpr Vec2 kOutOfSight{0, -1000};
  Object& group = parent.AddChild(std::move(name), kOutOfSight);
  group.scale = {kPixel, kPixel};
  group.depth = depth::kHealthBar;
  Object& frame =
      AddPlate(group, "bingkai", {.size = {width, 20}}, {Rgb(0x5B4A55), 10, 3, kInk}).object();
  auto& bar = group.Add<HealthBar>();
  // The box is in world units, measured from the group's place: a width of 96 gives -48 to 48 by
  // -10 to 10, times kPixel. Whoever moves the frame must move this too.
  bar.kotak = {Vec2{-width / 2, -10} * kPixel, Vec2{width / 2, 10} * kPixel};
  bar.delayedBar =
      AddPlate(frame, "delayedBar", Place::Fill(3), {Mix(tone.flat, kWhite, 0.65f), 7});
  // Takes the same place as the delayed bar and is added after it, so that it lies on top and the
  // paler one shows only where this one is shorter.
  bar.mainBar = AddPlate(frame, "mainBar", Place::Fill(3),
                         {.color = tone.flat, .radius = 7, .lip = 4, .lipColor = tone.shade});
  return bar;
}

Label& AddLivesHeart(HealthBar& bar) {
  constexpr float kShift = 12;
  constexpr Vec2 kHeart{36, 36};
  constexpr Vec2 kHeartAt{-11, 1};
  auto& frame = *bar.object().FindBeneath<Widget>();
  // The heart and the bar are centred together.
  frame.place.at.x = kShift;
  Object& heart =
      AddIcon(frame.object(), "hati", {kLeft, kHeartAt, kHeart}, "icons/heart").object();
  // Works in pixels from the box that AddHealthBar left: for a width of 96 the left edge is -48 +
  // 12 - 11 - 18 = -65, and the right edge becomes 48 + 12 = 60. The shift is added to the old
  // box, so call this once for a bar.
  const float left = bar.kotak.min.x / kPixel + kShift + kHeartAt.x - kHeart.x / 2;
  // The height is set anew from the heart, not from the old box, so a raise made earlier would be
  // lost from it. Widgets count y downwards and the world upwards, hence the heart's offset of 1
  // lowers the bottom to -19.
  bar.kotak = {Vec2{left, -kHeart.y / 2 - kHeartAt.y} * kPixel,
               Vec2{bar.kotak.max.x / kPixel + kShift, kHeart.y / 2} * kPixel};
  return AddLabel(heart, "textNyawa", {kCentre, {0, -2}}, "", Bold(18));
}

// The drawing's height is set outright while the box is moved by the same amount, so the two agree
// after a single call. Up is negative for the widget and positive for the box.
void RaiseBar(HealthBar& bar, float pixels) {
  bar.object().FindBeneath<Widget>()->place.at.y = -pixels;
  bar.kotak.min.y += pixels * kPixel;
  bar.kotak.max.y += pixels * kPixel;
}

}  // namespace content
