/*
 * Builds a slot machine around a MesinSpin: reels behind a cabinet, bulbs and a lever, a spin
 * button, a result text and sounds. AddSlotMachine stores the images, label, button, animator and
 * sounds in the component's fields, and a click on the lever calls its MulaiSpin. The animators
 * wait for the flag "putar" and for triggers such as "berhenti", "tarik" and "menang", so these
 * names must match the ones the component sets.
 */
#include "content/lobby/slot_machine.h"

#include "content/lobby/furniture.h"

namespace content {

namespace {

// These follow the cabinet's drawing. It lies over the reels and hides what passes its windows.
constexpr float kReelPitch = 126;
constexpr float kReelHeight = 15;
constexpr Vec2 kLeverPivot{378, -10};

using Entry = AnimatorState::Entry;

// The clip lasts until its last key, so `keys` must not be empty and must be in order of time. The
// length is read before the keys are moved away.
Clip ReelClip(std::string name, bool loop, std::vector<TrackKey> keys) {
  const float length = keys.back().time;
  return {std::move(name), length, loop, {}, {{.object = Track::kSelf, .keys = std::move(keys)}}};
}

Image& AddReel(Object& machine, int index, std::string sprite) {
  // Reel 2 stands in the middle, and reels 0 and 4 lie 252 to either side of it.
  Object& reel = machine.AddChild("gulungan", {kReelPitch * (index - 2), kReelHeight});
  reel.Add<Image>("spin/reel");
  Object& strip = reel.AddChild("pita");
  strip.AddChild("atas", {0, 98}).Add<Image>(index % 2 ? "icons/gem-red" : "icons/star", 0.9f);
  strip.AddChild("bawah", {0, -98}).Add<Image>(index % 2 ? "icons/star" : "icons/gem-red", 0.9f);
  // The strip drops 88 in a tenth of a second and jumps back up, which looks like endless rolling.
  // Settling starts from the same height and swings past the middle before it rests there.
  const Clip rolling = ReelClip("putar", true, {{0, {0, 44}}, {0.1f, {0, -44}}});
  const Clip settling =
      ReelClip("berhenti", false, {{0, {0, 44}}, {.time = 0.3f, .ease = Ease::Overshoot}});
  strip.Add<Animator>(ReelClip("diam", true, {{0}, {1}}),
                      std::vector<AnimatorState>{{rolling, "putar", Entry::Flag, 1},
                                                 {settling, "berhenti", Entry::Trigger, 2}});
  // The symbol is a child of the strip, so it rolls along with the two neighbours. This is the
  // image that the machine can swap for a result.
  return AddIcon(strip, "slotImages", {.size = {108, 108}}, std::move(sprite));
}

// The two sets of bulbs take turns, for `beat` seconds each.
Clip Lights(std::string name, float beat, int beats, bool loop) {
  // Track i shows its bulbs from beat i to beat i + 1. A looping clip needs an even number of
  // beats, or the same set would light twice in a row where it starts over.
  Clip clip{std::move(name), beat * beats, loop};
  for (int i = 0; i < beats; ++i) {
    clip.tracks.push_back(
        {.sprite = fmt::format("spin/bulbs-{}", i % 2), .keys = {{beat * i}, {beat * (i + 1)}}});
  }
  // The lever is in every clip so that it stays in view whichever one plays. It must be the last
  // track added here, because LeverPull looks for it at the back.
  clip.tracks.push_back(
      {.sprite = "spin/lever", .keys = {{0, kLeverPivot}, {clip.length, kLeverPivot}}});
  return clip;
}

Clip LeverPull() {
  Clip clip = Lights("tarik", 0.1f, 6, false);
  std::vector<TrackKey>& lever = clip.tracks.back().keys;
  // Goes between the two resting keys to keep them in order of time: 0, 0.2 and 0.6 seconds. The
  // negative height flips the lever downwards about its pivot.
  lever.insert(lever.begin() + 1, {0.2f, kLeverPivot, 0, {1, -0.8f}, 1, Ease::In});
  return clip;
}

Clip Jackpot() {
  constexpr int kPieces = 30;
  constexpr const char* kConfetti[] = {"icons/star", "effects/sparkle", "icons/gem-red"};
  Clip clip = Lights("menang", 0.08f, 36, false);
  for (int i = 0; i < kPieces; ++i) {
    // The last piece starts at 1.74 seconds and is gone at 2.74, within the 2.88 seconds that 36
    // beats of 0.08 last. More pieces or a longer fall need more beats.
    const float start = 0.06f * i;
    // Stepping by 13 scatters the pieces over the width.
    const float x = (static_cast<float>(i * 13 % kPieces) / kPieces - 0.5f) * 760;
    const float turn = i % 2 ? 120 : -120;
    clip.tracks.push_back({.sprite = kConfetti[i % 3],
                           .unit = 0.7f,
                           .keys = {{start, {x * 0.2f, 120}},
                                    {start + 0.35f, {x * 0.7f, 250}, turn, {1, 1}, 1, Ease::Out},
                                    {start + 1, {x, -220}, 3 * turn, {1, 1}, 0.4f, Ease::In}}});
  }
  return clip;
}

Animator& AddLightsAndLever(Object& machine) {
  return machine.AddChild("lampu").Add<Animator>(
      Lights("diam", 0.6f, 2, true),
      std::vector<AnimatorState>{{Lights("putar", 0.12f, 2, true), "putar", Entry::Flag, 1},
                                 {LeverPull(), "tarik", Entry::Trigger, 2},
                                 {Jackpot(), "menang", Entry::Trigger, 2}});
}

Button& AddSpinButton(Object& machine, int price) {
  Object& face =
      AddPlate(machine, "tombolSpin", {kCentre, {0, 222}, {300, 78}}, Raised(kGreen, 39)).object();
  AddLabel(face, "teks", Place::Inset(24, 2, 116, 8), "PUTAR!", Bold(36));
  // The price is written once as plain text, so a later change of `hargaSpin` does not reach the
  // button.
  AddAmount(face, "harga", {kRight, {-68, -3}, {88, 46}}, "icons/gem-red", std::to_string(price));
  return face.Add<Button>();
}

void AddSounds(MesinSpin& mesin) {
  const auto add = [&mesin](const char* name, const char* clip) -> SoundSource& {
    // The sounds hang on the component's own object and not on the machine, which a tab or a
    // closed window can hide.
    return mesin.object().AddChild(name).Add<SoundSource>(clip);
  };
  mesin.audioMesinSpin = add("audioMesinSpin", "sfx/spin");
  mesin.audioButtonSpin = add("audioButtonSpin", "sfx/coin");
  mesin.audioWin = add("audioWin", "sfx/jackpot");
  mesin.audioTampilkanHasil = add("audioTampilkanHasil", "sfx/reel-stop");
}

}  // namespace

Object& AddSlotMachine(Object& parent, std::string name, MesinSpin& mesin, std::string cabinet,
                       const std::array<std::string, MesinSpin::kJumlahSlot>& showcase) {
  Object& machine = AddBox(parent, std::move(name), {kCentre, {-20, 6}});
  machine.scale = {0.94f, 0.94f};
  for (int i = 0; i < MesinSpin::kJumlahSlot; ++i) {
    mesin.slotImages[i] = AddReel(machine, i, showcase[i]);
  }
  // Added after the reels, so that it is drawn over them, and before the text, the button and the
  // lights, which belong on top.
  machine.AddChild("lemari").Add<Image>(std::move(cabinet));
  TextStyle display = Bold(30);
  display.rich = true;
  mesin.hasilTMP = AddLabel(machine, "hasilTMP", {kCentre, {0, 136}, {590, 46}}, "", display);
  mesin.tombolSpin = AddSpinButton(machine, mesin.hargaSpin);
  mesin.animasiMesin = AddLightsAndLever(machine);
  // An unseen box over the drawn lever takes its clicks. Its y counts downwards, unlike that of
  // the pivot, so only the pivot's x is used.
  OnClick(AddBox(machine, "tuas", {kCentre, {kLeverPivot.x + 8, -60}, {72, 220}}).Add<Button>(),
          [&mesin] { mesin.MulaiSpin(); });
  AddSounds(mesin);
  return machine;
}

}  // namespace content
