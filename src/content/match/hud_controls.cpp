/*
 * Builds the touch controls of a fight and hands them to the manager. AddFightControls places the
 * walking stick, jump, punch, three skills, the aiming stick, the energy orb and the medkit on one
 * canvas, and stores references to them in UIManager; the orb's parts are shared with a
 * MeterEnergi as well. Apart from the walking stick, places are measured from the bottom right
 * corner, with negative values leading left and up. Parts on the canvas overlap, so the order in
 * which they are added and their depth decide what is seen.
 */
#include "content/figure/figure.h"
#include "content/match/hud.h"
#include "game/common/keys.h"
#include "game/common/roster.h"
#include "game/duel/meter_energi.h"

namespace content {

namespace {

constexpr float kSkillSize = 86;
constexpr Vec2 kSkillIconSize{64, 64};

// Drives everything that differs between the skills: the number goes into object names and the
// icon path, and the place is reused by the countdown, the letter and, for the second skill, the
// aiming stick.
struct SkillSlot {
  int number;
  const char* letter;
  Tone tone;
  // From the bottom right corner.
  Vec2 at;
};

constexpr SkillSlot kS1{1, "Y", kBlue, {-235, -56}};
constexpr SkillSlot kS2{2, "A", kTeal, {-227, -150}};
constexpr SkillSlot kS3{3, "B", kPurple, {-140, -193}};

std::string SkillIcon(const Object& canvas, const SkillSlot& slot) {
  // The saved index may not fit the roster, in which case the first fighter's icons are used. It
  // is read while the controls are built, so a later change of fighter does not alter icons
  // already made.
  const int karakter = keys::kKarakterAktif.Read(canvas.game().prefs());
  return fmt::format("skill-icons/{}-s{}", AssetWord(IsIndexOf(kRoster, karakter) ? karakter : 0),
                     slot.number);
}

// It answers as the thumb lands, and the move makes its own sound.
Button& AddFightButton(Object& canvas, std::string name, Vec2 at, float diameter, std::string icon,
                       Tone tone) {
  Object& face =
      AddDisc(canvas, std::move(name), kBottomRight, at, diameter, std::move(icon), tone);
  auto& button = face.Add<Button>();
  button.instant = true;
  return button;
}

Label& AddBadge(Object& canvas, std::string name, Vec2 at, std::string text, Color color) {
  Object& badge =
      AddPlate(canvas, "lencana", {kBottomRight, at, {31, 31}}, {color, 16, 3, kInk}).object();
  // Lifts the badge over its neighbours on the canvas, including buttons added after it; the first
  // skill's letter is added before the second skill's button.
  badge.depth = 1;
  return AddLabel(badge, std::move(name), Place::Inset(3, 0, 3, 2), std::move(text), Bold(19));
}

// The countdown lies over the button, not in it, so that it stays bright while the button is dim.
std::pair<Ref<Button>, Ref<Label>> AddSkill(Object& canvas, const SkillSlot& slot) {
  Button& button = AddFightButton(canvas, fmt::format("btnOnS{}", slot.number), slot.at, kSkillSize,
                                  SkillIcon(canvas, slot), slot.tone);
  // AddDisc gives its picture the name "ikon", and this lookup depends on it. The size is set here
  // because AddFightButton takes no icon size.
  button.object().FindChild("ikon")->Get<Widget>().place.size = kSkillIconSize;
  Label& countdown = AddLabel(canvas, fmt::format("textCdS{}", slot.number),
                              {kBottomRight, slot.at - Vec2{0, 2}, {70, 60}}, "", Bold(44));
  // Starts switched off with no text; the manager gets the reference and can show it during a
  // cooldown.
  countdown.object().SetActive(false);
  // The letter sits up and to the left of the button's middle: for the first skill, (-235, -56)
  // becomes (-265, -85).
  AddBadge(canvas, "huruf", slot.at - Vec2{30, 29}, slot.letter, kPanel.flat);
  return {button, countdown};
}

Joystick& AddWalkingStick(Object& canvas) {
  // The area that takes the thumb is larger than the drawing.
  Object& area = AddBox(canvas, "joystickMove", {kBottomLeft, {140, -104}, {236, 208}});
  area.Add<Image>("icons/stick-base");
  auto& stick = area.Add<Joystick>();
  stick.knob = area.AddChild("kenop");
  stick.knob->Add<Image>("icons/stick-knob");
  return stick;
}

// Stands exactly on the second skill's button and is a little larger, 96 against 86. It starts
// switched off, so the button can be seen and pressed until the stick is switched on.
Joystick& AddAimingStick(Object& canvas, const SkillSlot& slot) {
  Object& area =
      AddIcon(canvas, "UlpoS2joystick", {kBottomRight, slot.at, {96, 96}}, "icons/stick-base")
          .object();
  area.SetActive(false);
  auto& stick = area.Add<Joystick>();
  stick.floating = true;
  stick.reach = 36;
  stick.deadZone = 0.4f;
  stick.knob = area.AddChild("kenop");
  // The knob carries the skill's own icon and tone, so that the thumb seems to drag the button
  // itself.
  AddDisc(*stick.knob, "bulatan", kCentre, {}, 66, SkillIcon(canvas, slot), slot.tone);
  return stick;
}

Button& AddPunch(Object& canvas) {
  Button& punch = AddFightButton(canvas, "btnOnPukul", {-104, -80}, 132, "icons/fist", kRed);
  AddIcon(punch.object(), "letupan", {kCentre, {0, -2}, {112, 112}}, "icons/punch-burst");
  // The burst is added after the fist and would cover it; the greater depth brings the fist back
  // to the front.
  punch.object().FindChild("ikon")->depth = 1;
  return punch;
}

// Only the rim is the button, so that the energy inside is not dimmed while it gathers.
void AddEnergyOrb(UIManager& ui, Object& canvas) {
  Object& orb = AddBox(canvas, "energi", {kBottomRight, {-354, -73}, {112, 112}});
  auto& meter = orb.Add<MeterEnergi>();

  // Added before the rim and the well, so that the turning light lies behind them and shows around
  // the orb.
  meter.objSiap = orb.AddChild("objSiap");
  meter.objSiap->SetActive(false);
  // The rays and the glow turn opposite ways, each by one full turn in the 6 s of the clip, so
  // that the loop restarts without a jump.
  const Track rays{
      .sprite = "effects/rays", .unit = 0.5f, .color = kYellow.flat, .keys = {{0}, {6, {}, 360}}};
  const Track glow{.sprite = "effects/glow", .unit = 0.85f, .keys = {{0}, {6, {}, -360}}};
  meter.objSiap->Add<Animator>(
      Clip{.name = "siap", .length = 6, .loop = true, .tracks = {rays, glow}});

  Object& rim = AddPlate(orb, "btnSkillUltimate", Place::Fill(), Raised(kYellow, 56)).object();
  auto& button = rim.Add<Button>();
  button.instant = true;
  // The energy starts at zero, so the button starts disabled to match.
  button.SetInteractable(false);

  // The well is inset by 10 on each side of the 112 orb, which leaves a rim 10 wide around a dark
  // disc of 92; the energy inside it is 86 across.
  Object& well = AddPlate(orb, "wadah", Place::Fill(10), {Rgb(0x3F2670), 56, 3, kInk}).object();
  Plate& energy = AddPlate(well, "mainBarEnergy", Place::Fill(3), {Rgb(0xA65CF5), 56});
  energy.fillFrom = Graphic::FillFrom::Bottom;
  energy.fill = 0;
  AddIcon(well, "ikon", {kCentre, {0, -3}, {58, 58}}, "icons/bolt");
  meter.textPersen = AddLabel(orb, "textPersen", {kBottom, {0, -8}}, "", Bold(19));
  // The manager and the meter hold the same button, and below the same plate, so a change made
  // through one is seen by the other.
  ui.btnSkillUltimate = meter.btnSkillUltimate = button;
  ui.mainBarEnergy = meter.mainBarEnergy = energy;
}

}  // namespace

void AddFightControls(UIManager& ui, Object& canvas) {
  ui.joystickMove = AddWalkingStick(canvas);
  ui.btnJump = AddFightButton(canvas, "btnJump", {-49, -189}, 80, "icons/jump", kYellow);
  ui.btnOnPukul = AddPunch(canvas);
  std::tie(ui.btnOnS1, ui.textCdS1) = AddSkill(canvas, kS1);
  std::tie(ui.btnOnS2, ui.textCdS2) = AddSkill(canvas, kS2);
  std::tie(ui.btnOnS3, ui.textCdS3) = AddSkill(canvas, kS3);
  // Added after the skill buttons, so that it lies over the second one when it is shown.
  ui.UlpoS2joystick = AddAimingStick(canvas, kS2);
  AddEnergyOrb(ui, canvas);

  // The pick-up notices in hud_overlays.cpp repeat this x and the orb's -354 as plain numbers, so
  // a control that moves must move there too.
  constexpr Vec2 kMedkitAt{-466, -54};
  ui.btnMedkit = AddFightButton(canvas, "btnMedkit", kMedkitAt, 78, "icons/med", kGreen);
  ui.textJumlahMedkit =
      AddBadge(canvas, "textJumlahMedkit", kMedkitAt + Vec2{29, -28}, "", kRed.flat);
}

}  // namespace content
