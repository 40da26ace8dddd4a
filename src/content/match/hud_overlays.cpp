/*
 * Builds what appears over a fight without being touched: the ultimate panels, the death panel,
 * the two pick-up notices and the kill notices. AddFightOverlays stores them in UIManager; the
 * panels and pick-ups are built once and left switched off, while kill notices are given as a
 * template with an object to stack them in. Movement is made by AddMover, which wraps widgets in
 * an animated plain object. Two directions of y meet here: places count downwards and movers count
 * upwards.
 */
#include "content/figure/figure.h"
#include "content/match/hud.h"
#include "game/common/roster.h"
#include "game/duel/notif_kill_karakter.h"

namespace content {

namespace {

// Fills the canvas unless given a place. The contents are added after the switch-off, so nothing
// shows while the match is being set up.
Object& AddHidden(Object& canvas, std::string name, const Place& place = Place::Fill()) {
  Object& overlay = AddBox(canvas, std::move(name), place);
  overlay.SetActive(false);
  return overlay;
}

// Layout owns a widget's position, so what moves is a plain object with the widgets inside.
Object& AddMover(Object& parent, std::vector<TrackKey> keys) {
  Object& mover = parent.AddChild("gerak");
  // Read before the keys are moved into the track below. The list must not be empty, and its last
  // key must be the latest, since that key sets the clip's length.
  const float length = keys.back().time;
  mover.Add<Animator>(Clip{.name = "gerak",
                           .length = length,
                           .tracks = {{.object = Track::kSelf, .keys = std::move(keys)}}});
  return mover;
}

// The last key names no position, so the object comes to rest at zero, which is where the widgets'
// own places put them.
Object& AddSlidingIn(Object& parent, Vec2 from) {
  return AddMover(parent, {{0, from}, {.time = 0.3f, .ease = Ease::Out}});
}

// Bands close in from the top and the bottom, as in a film.
void AddBands(Object& panel, Tone tone) {
  constexpr float kHeight = 112;
  for (const float side : {-1.f, 1.f}) {
    // For the top band side is -1: its middle lies 56 below the edge, and its mover starts 112 up,
    // exactly one band's height, so it begins just outside the screen. The bottom band mirrors
    // this.
    const Place place{side < 0 ? kTop : kBottom, {0, -side * kHeight / 2}, {0, kHeight}, {1, 0}};
    Object& band =
        AddPlate(AddSlidingIn(panel, {0, -side * kHeight}), "pita", place, {kInk.WithAlpha(0.85f)})
            .object();
    // The coloured line runs along the band's inner edge, the one that faces the fight.
    AddPlate(band, "garis", {side < 0 ? kBottom : kTop, {}, {0, 6}, {1, 0}}, {tone.flat});
  }
}

// Hangs from the upper band.
void AddHeadline(Object& panel, std::string text, const char* icon, Tone tone, Vec2 from) {
  // The ribbon's middle is 120 down and it is 68 high, so it covers 86 to 154 and straddles the
  // upper band's edge at 112.
  Object& ribbon =
      AddPlate(AddSlidingIn(panel, from), "judul", {kTop, {0, 120}, {460, 68}}, Raised(tone, 22))
          .object();
  AddIcon(ribbon, "ikon", {kLeft, {42, -2}, {44, 46}}, icon);
  AddIcon(ribbon, "ikon", {kRight, {-42, -2}, {44, 46}}, icon);
  AddLabel(ribbon, "teks", Place::Inset(74, 2, 74, 8), std::move(text), Bold(38));
}

Object& AddUltimatePanel(Object& canvas, std::string name, std::string text, Tone tone,
                         float side) {
  Object& panel = AddHidden(canvas, std::move(name));
  AddBands(panel, tone);
  // The side is -1 for a headline that comes from the left and 1 for one from the right, so the
  // player's and the enemy's enter from opposite ways.
  AddHeadline(panel, std::move(text), "icons/bolt", tone, {side * 900, 0});
  return panel;
}

Object& AddDeathPanel(Object& canvas) {
  Object& panel = AddHidden(canvas, "objPanelDead");
  // The dimming fades in over half a second on a mover of its own, apart from the headline, which
  // slides.
  AddPlate(AddMover(panel, {{.time = 0, .alpha = 0}, {0.5f}}), "suram", Place::Fill(),
           {Rgb(0x4A0A14).WithAlpha(0.4f)});
  // There are no bands to hang from here, so the headline's parent begins 80 lower, which puts the
  // ribbon's middle at 200 from the top.
  Object& lower = AddBox(panel, "letak", Place::Inset(0, 80, 0, 0));
  AddHeadline(lower, "Kamu Tumbang!", "icons/skull", kRed, {0, 240});
  return panel;
}

// The bottle bobs over the control that it fills, and then pours into it.
Object& AddPickUp(Object& canvas, std::string name, float x, const char* bottle, std::string text,
                  Color color) {
  Object& pickUp = AddHidden(canvas, std::move(name), {kBottomRight, {x, -196}});
  // It rises from 40 below and fades in by 0.3 s, drifts up by 14 until 2.5 s, then drops to 110
  // below while it shrinks to 0.4 and fades. From the place at -196 that ends at -86, close to the
  // orb at -73 and the medkit button at -54.
  Object& mover = AddMover(pickUp, {{0, {0, -40}, 0, {1, 1}, 0},
                                    {.time = 0.3f, .ease = Ease::Overshoot},
                                    {2.5f, {0, 14}},
                                    {3, {0, -110}, 0, {0.4f, 0.4f}, 0, Ease::In}});
  AddIcon(mover, "cahaya", {.size = {120, 120}}, "effects/glow");
  AddIcon(mover, "botol", {.size = {72, 72}}, bottle);
  AddLabel(mover, "teks", {kCentre, {0, 48}}, std::move(text), Bold(20, color));
  return pickUp;
}

// Runs for each notice made from the template, not once for the match, so it must set up
// everything from the bare object.
void BuildKillNotice(Object& notice) {
  notice.Add<Widget>(Place{.size = {214, 60}});
  notice.Add<Plate>(Raised(kPanel, 30));
  // The portrait is added before the red disc, so it needs the greater depth to stay in front of
  // it.
  AddIcon(notice, "potret", {kLeft, {32, -2}, {52, 52}}, "icons/skull").object().depth = 1;
  AddPlate(notice, "bulatan", {kLeft, {32, -1}, {68, 68}}, Flat(kRed.flat, 34));
  AddLabel(notice, "teks", Place::Inset(72, 2, 18, 8), "Tumbang!", Bold(26, kYellow.flat));
  notice.Add<SoundSource>("voice/notice/musuh-kalah");
  notice.Add<NotifKillKarakter>();
  // The clip takes its length from the component's own constant, so the fade, which fills the last
  // 0.3 s, keeps ending on time if that constant changes.
  constexpr float kEnd = NotifKillKarakter::kSeconds;
  const Track life{.object = Track::kSelf,
                   .keys = {{0, {}, 0, {0.8f, 0.8f}, 0},
                            {.time = 0.2f, .ease = Ease::Overshoot},
                            {kEnd - 0.3f},
                            {.time = kEnd, .alpha = 0}}};
  notice.Add<Animator>(Clip{.name = "notif", .length = kEnd, .tracks = {life}});
}

void AddKillNotices(UIManager& ui, Object& canvas) {
  ui.objNotifKill = {"objNotifKill", BuildKillNotice};
  ui.t4NotifKill = AddBox(canvas, "t4NotifKill", {kTopRight, {-123, 160}});
  ui.t4NotifKill->Add<TumpukanNotif>();
  Object& voices = ui.object().AddChild("suaraDeadNotif");
  // Both lists are filled in roster order in one pass, so a fighter's index picks its voice and
  // its portrait alike. Keep them in step.
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    ui.suaraDeadNotif.push_back(voices.Add<SoundSource>("voice/dead/" + AssetWord(karakter)));
    ui.karakterSprite.push_back(FighterSheet(karakter) + "/portrait");
  }
}

}  // namespace

void AddFightOverlays(UIManager& ui, Object& canvas) {
  ui.objPanelUltimate = AddUltimatePanel(canvas, "objPanelUltimate", "ULTIMATE!", kOrange, -1);
  ui.objPanelUltimateEnemy =
      AddUltimatePanel(canvas, "objPanelUltimateEnemy", "ULTIMATE MUSUH!", kPurple, 1);
  ui.objPanelDead = AddDeathPanel(canvas);
  ui.objanimbotol =
      AddPickUp(canvas, "objanimbotol", -354, "props/bottle-energy", "+30 Energi", kYellow.flat);
  ui.objanimbotolhealth = AddPickUp(canvas, "objanimbotolhealth", -466, "props/bottle-health",
                                    "+1 Medkit", Rgb(0x9BF07A));
  AddKillNotices(ui, canvas);
}

}  // namespace content
