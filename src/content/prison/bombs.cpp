/*
 * Adds the bomb toy: a card in slot 4 and a spawner that holds the bomb's template. BuildBomb
 * gives each bomb its PruwikBoom first, then a child with the explosion, and last a ticking clip
 * cut to the component's own waktuLedak.
 */
#include "content/match/scale.h"
#include "content/prison/prison.h"
#include "game/prison/boom.h"

namespace content::prison {

namespace {

constexpr const char* kBomb = "prison/toys/bomb";

// It throbs ever faster, and flushes red at the last.
Clip Ticking(float fuse) {
  constexpr int kBeats = 14;
  Track throb{.sprite = kBomb, .unit = kArtUnit, .keys = {{0, {}, 0, {0.4f, 0.4f}}}};
  for (int beat = 1; beat <= kBeats; ++beat) {
    const float share = static_cast<float>(beat) / kBeats;
    // Odd beats swell, from about 1.12 at the first to 1.33 at the thirteenth; even ones return to
    // 1, so the last beat ends at plain size.
    const float size = beat % 2 ? 1.1f + share / 4 : 1;
    // The mean of a straight line and a square root: beat 1 falls at 17% of the fuse and beat 13
    // at 95%, so the gaps shrink while beat 14 still lands exactly on the fuse.
    const float time = fuse * (share + std::sqrt(share)) / 2;
    throb.keys.push_back({time, {}, beat % 2 ? 7.f : -7.f, {size, size}, 1, Ease::Smooth});
  }
  Track flush = throb;
  flush.color = {1, 0.25f, 0.2f};
  // The cube keeps the red faint for long: halfway through the fuse it is at 0.125, at the end 1.
  for (TrackKey& key : flush.keys) key.alpha = std::pow(key.time / fuse, 3.f);
  return {.name = "sumbu", .length = fuse + 1, .tracks = {throb, flush}, .cues = {{0, "sfx/fuse"}}};
}

Clip Blast() {
  const auto swell = [](const char* sprite, float size) {
    return Track{.sprite = sprite,
                 .unit = kArtUnit * size,
                 .keys = {{0, {}, 0, {0.4f, 0.4f}},
                          {0.18f, {}, 0, {0.9f, 0.9f}, 1, Ease::Out},
                          {0.5f, {}, 0, {1, 1}, 0, Ease::In}}};
  };
  return {.name = "ledakan",
          .length = 0.5f,
          .tracks = {swell("effects/ring", 2), swell("effects/explosion", 1.1f)}};
}

void BuildBomb(Object& bomb) {
  bomb.depth = depth::kEffect;
  auto& boom = bomb.Add<PruwikBoom>();
  boom.suaraLedakan = "sfx/explosion";
  boom.efekLedakan = bomb.AddChild("efekLedakan");
  boom.efekLedakan->Add<Animator>(Blast());
  bomb.Add<Animator>(Ticking(boom.waktuLedak));
}

}  // namespace

void AddBombs(const Prison& prison) {
  auto& spawner = prison.AddComponent<PruwikSpawnerBoom>("PruwikSpawnerBoom");
  spawner.prefabBoom = {"prefabBoom", BuildBomb};
  spawner.btnOnOffBoom = AddToolCard(prison, 4, "btnOnOffBoom", kBomb, "", kRed);
  spawner.textKeterangan = LabelOf(*spawner.btnOnOffBoom);
  spawner.textKeterangan->object().name = "textKeterangan";
  spawner.tandaAktif = AddPlate(spawner.btnOnOffBoom->object(), "tandaAktif", Place::Fill(-5),
                                {kClear, 23, 6, kYellow.flat})
                           .object();
}

}  // namespace content::prison
