#include "content/effects.h"

#include "content/figure/figure.h"
#include "content/match/scale.h"

namespace content {

Template Burst::Named(std::string name) const {
  return {std::move(name), [burst = *this](Object& effect) {
            const float end = burst.seconds;
            Clip clip{.name = "letup", .length = end, .cues = {{0, burst.sound}}};
            clip.tracks.push_back({.sprite = burst.sprite,
                                   .unit = kRigUnit * burst.size,
                                   .color = burst.color,
                                   .keys = {{0, {}, 0, {0.6f, 0.6f}},
                                            {end * 0.4f, {}, 0, {1, 1}, 1, Ease::Out},
                                            {end, {}, 0, {1.08f, 1.08f}, 0, Ease::In}}});
            for (int i = 0; i < burst.chips; ++i) {
              const float turn = static_cast<float>(i) + effect.game().random().Between(0, 0.7f);
              const Vec2 way = Heading(360 * turn / static_cast<float>(burst.chips)) * burst.size;
              clip.tracks.push_back({.sprite = burst.chip,
                                     .unit = kRigUnit,
                                     .keys = {{0, way},
                                              {end * 0.7f, way * 5, 120, {1, 1}, 1, Ease::Out},
                                              {end, way * 5.5f, 160, {0.7f, 0.7f}, 0}}});
            }
            effect.depth = depth::kEffect;
            effect.Add<Animator>(std::move(clip));
            effect.DestroyAfter(end);
          }};
}

Template TeleportPuff(Color color) {
  return Burst{.sprite = "props/smoke",
               .size = 1.2f,
               .seconds = 0.24f,
               .color = color,
               .chips = 5,
               .chip = "effects/sparkle"}
      .Named("kepulan");
}

Template Quake(float size, std::string sound) {
  return Burst{
      .sprite = "effects/shock-wave", .size = size, .seconds = 0.35f, .sound = std::move(sound)}
      .Named("hentakan");
}

Template TextDarah(float height, float scatter) {
  return {"prbTextDarah", [height, scatter](Object& number) {
            // Scattered and rising steadily, so that a flurry of blows can be read.
            Random& random = number.game().random();
            const Vec2 drift{random.Between(-scatter, scatter), 11};
            const float tilt = drift.x / scatter * -9;
            number.depth = depth::kNumber;
            Object& rising = number.AddChild("naik", {drift.x * 0.5f, height});
            Object& text = rising.AddChild("angka");
            text.scale = {kPixel, kPixel};
            text.Add<Label>("", TextStyle{.size = 40, .outline = 0.11f, .outlineColor = kInk});
            const Track rise{.object = Track::kSelf,
                             .keys = {{0, {}, tilt, {0.6f, 0.6f}},
                                      {0.15f, drift * 0.17f, tilt, {1, 1}, 1, Ease::Overshoot},
                                      {0.7f, drift * 0.74f, tilt},
                                      {1, drift, tilt, {1, 1}, 0}}};
            rising.Add<Animator>(Clip{.name = "angka", .tracks = {rise}});
          }};
}

}  // namespace content
