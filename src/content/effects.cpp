/*
 * Makes templates for brief effects: bursts with flying chips, and the floating numbers of health
 * changes. A Burst is plain data until Named copies it into a template; the clip is then put
 * together anew at each spawn, so the chips fly differently every time. Their angles and the
 * numbers' scatter come from the game's shared random source, so each spawn with chips or a number
 * moves that sequence on.
 */
#include "content/effects.h"

#include "content/figure/figure.h"
#include "content/match/scale.h"
#include "game/common/floating_number.h"

namespace content {

Template Burst::Named(std::string name) const {
  // Captured by value, since callers use a temporary Burst that is gone before the template is
  // built.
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
              // Each chip keeps to its own slice of the circle. Of 3 chips, the second flies
              // somewhere between 120 and 204 degrees, so at least 36 degrees stay free before the
              // third.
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
            // As long as the clip, so it goes just as the drawing has faded.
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

// Has no chips, and so takes no random draw.
Template Quake(float size, std::string sound) {
  return Burst{
      .sprite = "effects/shock-wave", .size = size, .seconds = 0.35f, .sound = std::move(sound)}
      .Named("hentakan");
}

Template TextDarah(float height, float scatter) {
  return {"prbTextDarah", [height, scatter](Object& number) {
            // Scattered to either side and tilted away from the middle, so that a flurry of blows
            // can be read.
            const float side = number.game().random().Between(-scatter, scatter);
            number.depth = depth::kNumber;
            auto& angka = number.Add<AngkaMelayang>();
            angka.awal = {side, height};
            // A scatter of 3 gives -9 degrees at the far right and 4.5 halfway to the left. The
            // scatter must not be 0, as it divides here.
            angka.miring = side / scatter * -9;
            angka.naik = number.AddChild("naik", angka.awal);
            Object& text = angka.naik->AddChild("angka");
            text.scale = {kPixel, kPixel};
            text.Add<Label>("", TextStyle{.size = 40, .outline = 0.11f, .outlineColor = kInk});
          }};
}

}  // namespace content
