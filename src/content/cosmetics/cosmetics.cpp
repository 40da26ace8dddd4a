/*
 * Gives three fighter components what they show and play: voice lines with their marker, emojis in
 * a bubble, and pets. The marker and the pets are handed over as templates, while the sound source
 * and the switched-off bubble are added beneath the fighter at once.
 */
#include "content/cosmetics/cosmetics.h"

#include "content/cosmetics/emoji.h"
#include "content/cosmetics/pets.h"
#include "content/cosmetics/voice_lines.h"
#include "content/figure/figure.h"
#include "content/match/scale.h"
#include "content/ui/panels.h"

namespace content {

namespace {

// A megaphone before the mouth, with waves running out of it.
void BuildVoiceMarker(Object& marker) {
  constexpr Vec2 kMouth{5, 2.5f};
  constexpr float kBeat = 0.5f;
  // The first and last keys are alike, so the beat repeats without a jump. The wave instead fades
  // to nothing before it starts again.
  const Track horn{
      .sprite = "icons/voice",
      .unit = kPixel * 0.7f,
      .keys = {{0, kMouth, 10}, {0.1f, kMouth, 16, {1.15f, 1.15f}}, {kBeat, kMouth, 10}}};
  const Track wave{.sprite = "effects/sound-wave",
                   .unit = kRigUnit,
                   .keys = {{0, kMouth + Vec2{2, 0.4f}, 12, {0.3f, 0.3f}},
                            {kBeat, kMouth + Vec2{5.5f, 1.2f}, 12, {0.8f, 0.8f}, 0}}};
  marker.depth = depth::kEffect - depth::kFighter;
  marker.Add<Animator>(
      Clip{.name = "bicara", .length = kBeat, .loop = true, .tracks = {wave, horn}});
}

// A thought bubble that clears the health bar. Returns its inside.
Object& AddBubble(Object& display) {
  const auto addPuff = [](Object& parent, Vec2 at, float size) -> Object& {
    return AddPlate(parent, "balon", {kCentre, at, {size, size}}, Flat(kWhite, size)).object();
  };
  display.scale = Vec2{kPixel, kPixel} * 0.72f;
  // Counted from the fighter that the display hangs on, hence the subtraction.
  display.depth = depth::kEffect - depth::kFighter;
  addPuff(display, {}, 20);
  addPuff(display, {-20, -20}, 30);
  // At 136 wide it leaves 18 units on either side of an emoji 100 wide. The emoji is its child, so
  // it pops in along with it.
  Object& bubble = addPuff(display, {-72, -98}, 136);
  PopsIn(bubble);
  return bubble.AddChild("emoji");
}

}  // namespace

void Equip(PlayerKatakata& katakata) {
  katakata.prefabNotifSound = {"prefabNotifSound", BuildVoiceMarker};
  katakata.audioSource = katakata.object().AddChild("suaraKatakata").Add<SoundSource>();
  katakata.ketInfoSound.assign(std::begin(kVoiceLines), std::end(kVoiceLines));
}

void Equip(PlayerPlayEmoji& emoji) {
  Object& display = emoji.object().AddChild("objAnimEmoji", {-5, 5.5f});
  display.SetActive(false);
  emoji.objAnimEmoji = display;
  emoji.animator = AddBubble(display).Add<Animator>(Clip{.name = PlayerPlayEmoji::stateName});
  // Both lists come from one table, so an index picks a clip and its own sprite.
  emoji.newClips = EmojiClips();
  emoji.spriteEmoji = EmojiSprites();
}

void Equip(PetSpawnner& spawnner) { spawnner.prbPet = PetTemplates(); }

}  // namespace content
