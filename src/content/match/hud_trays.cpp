/*
 * Builds three panels that open beside a fight and the buttons that open them. AddTray makes the
 * common part: a hidden plate with a title, a close button and an opener that toggles it; the
 * emoji and voice functions then add a list and a template for its rows, and store both in
 * UIManager. The emoji and voice trays share one place on the left, so AddTrays links their
 * openers to keep them from covering each other.
 */
#include "content/cosmetics/voice_lines.h"
#include "content/match/hud.h"
#include "content/ui/skill_info.h"

// The panels that open beside the fight, which goes on: emoji, voice lines and the skills' texts.
namespace content {

namespace {

// Between the exit button and the joystick.
constexpr Place kLeftTray{kBottomLeft, {226, -406}, {420, 384}};
// On the other side from kLeftTray, so the skill texts can stay open together with the emoji or
// the voice lines.
constexpr Place kRightTray{kTopRight, {-296, 302}, {560, 376}};
constexpr Place kBelowTitle = Place::Inset(14, 68, 10, 16);

Object& AddTray(Object& canvas, std::string name, const Place& place, std::string title,
                Button& opener) {
  Object& tray =
      AddPlate(canvas, std::move(name), place, {kPanel.flat, 24, 4, kInk, 6, kPanel.shade, 5})
          .object();
  tray.Add<Control>();
  // Brings the open tray in front of the controls on the same canvas that keep the default depth.
  tray.depth = 1;
  tray.SetActive(false);
  PopsIn(tray);
  // The title is 108 narrower than the tray and shifted left by 30 to clear the close button. In a
  // tray 420 wide it runs from 24 to 336, and the button begins at 354.
  AddLabel(tray, "judul", {kTop, {-30, 36}, {-108, 40}, {1, 0}}, std::move(title),
           Bold(28, kYellow.flat, Align::Start));
  Closes(AddRoundButton(tray, "tutup", kTopRight, {-34, 30}, 64, "icons/close", kRed), tray);
  opener.sound = "sfx/open";
  // The listener refers to the tray, so the tray must last as long as its opener; both are built
  // to stay on the canvas.
  OnClick(opener, [&tray] { tray.SetActive(!tray.IsSwitchedOn()); });
  return tray;
}

// A row of a list, which gives it its place.
Button& MakeKey(Object& key) {
  key.Add<Widget>(Place{});
  key.Add<Plate>(PlateStyle{kCream.flat, 16, 3, kInk, 5, kCream.shade});
  return MakeButton(key);
}

Object& AddEmojiTray(UIManager& ui, Object& canvas) {
  ui.btnOnPanelEmoji =
      AddRoundButton(canvas, "btnOnPanelEmoji", kBottomLeft, {300, -52}, 72, "icons/emo", kTeal);
  Object& tray = AddTray(canvas, "panelEmoji", kLeftTray, "Emoji", *ui.btnOnPanelEmoji);
  ui.t4DuplikatEmoji = AddList(tray, "t4DuplikatEmoji", kBelowTitle, {88, 84}, 8).object();
  // A template for one row, built on MakeKey. The icon has no picture yet, as the emoji is chosen
  // for each row later.
  ui.objBtnPlayEmoji = {"objBtnPlayEmoji", [](Object& key) {
                          MakeKey(key).sound = "sfx/pop";
                          AddIcon(key, "ikon", Place::Inset(9, 7, 9, 11), "");
                        }};
  // Takes the same place as the list, so only one of the two should be visible at a time.
  ui.objBelumPunya = AddBox(tray, "objBelumPunya", kBelowTitle);
  AddIcon(*ui.objBelumPunya, "ikon", {kTop, {0, 84}, {120, 120}}, "emoji/4");
  AddLabel(*ui.objBelumPunya, "teks", Place::Inset(16, 156, 16, 16),
           "Kamu belum punya emoji. Dapatkan di Toko Emoji atau lewat Spin!", Prose(25));
  return tray;
}

Object& AddVoiceTray(UIManager& ui, Object& canvas) {
  ui.btnOnPanelKatakata = AddRoundButton(canvas, "btnOnPanelKatakata", kBottomLeft, {382, -52}, 72,
                                         "icons/voice", kTeal);
  Object& tray = AddTray(canvas, "panelKatakata", kLeftTray, "Kata-kata", *ui.btnOnPanelKatakata);
  ui.t4DuplikatKatakata = AddList(tray, "t4DuplikatKatakata", kBelowTitle, {188, 64}, 4).object();
  ui.btnPlayAudioKataKata = {"btnPlayAudioKataKata", [](Object& key) {
                               MakeKey(key);
                               AddLabel(key, "teks", Place::Inset(10, 4, 10, 9), "",
                                        Prose(20, kInk));
                             }};
  // Clips are named by position, "voice/line/0" onwards, so the order of kVoiceLines and the
  // numbering of the sound files must agree. The count follows the table.
  for (size_t i = 0; i < std::size(kVoiceLines); ++i) {
    ui.selectedAudioClips.push_back(fmt::format("voice/line/{}", i));
  }
  return tray;
}

}  // namespace

void AddTrays(UIManager& ui, Object& canvas) {
  Object& emoji = AddEmojiTray(ui, canvas);
  Object& voice = AddVoiceTray(ui, canvas);
  // This comes on top of the toggle that AddTray put on the same button. It can only be set once
  // both trays exist, and it closes the other tray whether this one has just opened or closed.
  OnClick(*ui.btnOnPanelEmoji, [&voice] { voice.SetActive(false); });
  OnClick(*ui.btnOnPanelKatakata, [&emoji] { emoji.SetActive(false); });

  Button& info =
      AddCornerButton(canvas, "btnInfoSkill", kTopRight, "icons/info", "Info Skill", kBlue);
  AddSkillInfo(AddTray(canvas, "panelInfoSkill", kRightTray, "Info Skill", info),
               Place::Inset(14, 62, 14, 14));
}

}  // namespace content
