/*
 * Drives bodies and colliders through whole frames and checks motion, contacts and queries. The
 * fixture rests a fighter on a floor whose top is at 0, and its Counter tallies the contacts that
 * blows from AddBlow begin and end. Positions set by hand take part in contacts once frames have
 * run, while queries see them at once.
 */
#include "engine/physics/body.h"
#include "support/bare_game.h"

namespace {

using namespace engine;

// Layers combine as bits, so each one needs a bit of its own.
constexpr Layers kFloor = 1;
constexpr Layers kTarget = 2;

struct Counter : Component {
  void OnContactBegin(Object&) override {
    ++begun;
    if (fragile) object().Destroy();
  }
  void OnContactEnd(Object&) override { ++ended; }

  bool fragile = false;
  int begun = 0;
  int ended = 0;
};

class PhysicsTest : public support::BareGame {
 protected:
  PhysicsTest() {
    scene.Add("floor", {0, -50}).Add<Collider>(ColliderDef{Shape::Box({2000, 100}), kFloor});
    fighter.Add<Collider>(ColliderDef{Shape::Box({3, 12}), kTarget, kFloor});
    body.gravityScale = 5;
    // Lets the fighter settle on the floor before a test begins.
    Frames(30);
  }

  Object& AddBlow(Vec2 at, bool swept = false) {
    Object& blow = scene.Add("blow", at);
    blow.Add<Collider>(
        ColliderDef{.shape = Shape::Circle(1), .meets = kTarget, .trigger = true, .swept = swept});
    return blow;
  }

  Object& fighter = scene.Add("fighter", {0, 6});
  Body& body = fighter.Add<Body>();
  Counter& touches = fighter.Add<Counter>();
};

TEST_F(PhysicsTest, AForceActsForOneStepSoAJumpRisesSixteenUnits) {
  body.AddForce({0, 2000});
  float top = 0;
  // Two seconds leave time to rise and land again, so a force that kept acting would show in both
  // checks.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    top = std::max(top, fighter.Position().y - 6);
  }
  EXPECT_NEAR(top, 16, 0.5);
  EXPECT_NEAR(fighter.Position().y, 6, 0.1);
}

TEST_F(PhysicsTest, FastBodiesKeepTheirSpeedAndAreDrawnEvenlyBetweenSteps) {
  fighter.SetPosition({0, 100});
  // Without gravity and clear of the floor, nothing but the drawing between steps can make the
  // distances uneven.
  body.gravityScale = 0;
  body.velocity = {200, 0};
  Frames(3);
  for (int i = 0; i < 12; ++i) {
    const float before = fighter.DrawnPosition().x;
    Frames(1);
    EXPECT_NEAR(fighter.DrawnPosition().x - before, 200.f / 60, 0.01);
  }
}

TEST_F(PhysicsTest, AContactCountsOnceEvenOnAHeldBodyAndAgainForEachNewSwing) {
  body.kinematic = true;
  // The circle reaches left to x = 1 and the fighter right to 1.5, so they overlap from the start.
  Object& blow = AddBlow({2, 6});
  Frames(30);
  EXPECT_EQ(touches.begun, 1);
  blow.SetActive(false);
  blow.SetActive(true);
  Frames(2);
  EXPECT_EQ(touches.begun, 2);
  blow.SetPosition({20, 6});
  Frames(2);
  // One end came from switching the blow off, the other from moving it away.
  EXPECT_EQ(touches.ended, 2);
}

TEST_F(PhysicsTest, ASweptBulletHitsWhatItJumpsOverThoughItDestroysItselfFirst) {
  Object& bullet = AddBlow({-10, 6}, true);
  bullet.Add<Counter>().fragile = true;
  Object& teleporter = AddBlow({-10, 6});
  Frames(2);
  // Neither end of the jump touches the fighter, which spans -1.5 to 1.5. The one contact counted
  // is the swept bullet's; the teleporter passes unnoticed.
  bullet.SetPosition({10, 6});
  teleporter.SetPosition({10, 6});
  Frames(2);
  EXPECT_EQ(touches.begun, 1);
}

TEST_F(PhysicsTest, ASweptBulletTouchesWhatItStartsInThoughItsFirstStepCarriesItOut) {
  Object& bullet = AddBlow({0, 6}, true);
  Body& flight = bullet.Add<Body>();
  flight.gravityScale = 0;
  flight.velocity = {300, 0};
  Frames(2);
  // Past 2.5, half the fighter's width plus the radius, the two no longer overlap.
  EXPECT_GT(bullet.Position().x, 5);
  EXPECT_EQ(touches.begun, 1);
}

TEST_F(PhysicsTest, QuestionsSeeWhereThingsAreNowAndOnlyTheLayersAskedFor) {
  fighter.SetPosition({40, 30});
  Physics& physics = game.physics();
  // The fighter's left side is at 38.5: radius 5 reaches 39, radius 4 only 38.
  EXPECT_EQ(physics.Overlap(Shape::Circle(5), {34, 30}), std::vector{&fighter});
  EXPECT_TRUE(physics.Overlap(Shape::Circle(4), {34, 30}).empty());
  EXPECT_NEAR(physics.CastRay({40, 80}, {0, -1}, 100, kAllLayers)->point.y, 36, 0.01);
  EXPECT_NEAR(physics.CastRay({40, 80}, {0, -1}, 100, kFloor)->point.y, 0, 0.01);
  // A ray of 70 from y = 80 stops at 10, above the floor.
  EXPECT_FALSE(physics.CastRay({40, 80}, {0, -1}, 70, kFloor));
}

}  // namespace
