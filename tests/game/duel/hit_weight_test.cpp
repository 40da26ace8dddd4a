/*
 * Checks what a blow looks like, given the name its hit carries. A disarmed duel is left until the
 * camera rests on the player, one short-lived projectile is spawned on the villain, and two frames
 * later the tint of both rigs and the camera's offset are compared. Half a second later both
 * effects must be gone.
 */
#include "content/fighters/attack.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "support/duel.h"

namespace {

using namespace game;
using support::Duel;

TEST(HitWeight, TheOneHitFlashesAndOnlyHeavyBlowsShakeTheView) {
  struct Case {
    const char* name;
    bool shakes;
  };
  for (const auto& [name, shakes] :
       {Case{"boran dmg pukul", false}, Case{"pak holmer dmg s3", true},
        Case{"dmg skill ultimate", true}}) {
    SCOPED_TRACE(name);
    Duel duel;
    duel.Disarm();
    duel.Stand(30);
    duel.Step(2);
    const Object& camera = duel.game().scene().Instance<Camera>()->object();
    const auto offCentre = [&] {
      return Distance(camera.Position(), duel.player().DrawnPosition() + Vec2{0, 12});
    };
    // The camera must already be at rest, or its own glide towards the player would pass for
    // shaking below.
    ASSERT_LT(offCentre(), 0.01);

    const Template blow = content::Hit{name, 10}.Projectile(Shape::Circle(1), [](Object&) {});
    duel.game().scene().Spawn(blow, duel.villain().Position()).DestroyAfter(0.05);
    duel.Frame();
    duel.Frame();
    const Color villain = duel.villain().FindBeneath<Rig>()->object().tint;
    const Color player = duel.player().FindBeneath<Rig>()->object().tint;
    EXPECT_LT(villain.g, 0.8f);
    EXPECT_EQ(player, kWhite);
    EXPECT_EQ(offCentre() > 0.05, shakes);

    duel.Step(0.5);
    EXPECT_EQ(duel.villain().FindBeneath<Rig>()->object().tint, kWhite);
    EXPECT_LT(offCentre(), 0.01);
  }
}

}  // namespace
