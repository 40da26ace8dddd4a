#include "game/fighter/damage_holder.h"
#include "game/skills/cooldown_reset.h"
#include "sparring.h"

namespace game {
namespace {

std::vector<Object*> Loose(const Sparring& duel, std::string_view name) {
  std::vector<Object*> things = duel.game().scene().Roots();
  std::erase_if(things, [name](const Object* each) { return each->name != name; });
  return things;
}

// Notes where each loose thing of that name first shows, and when.
struct Arrivals {
  std::vector<Vec2> places;
  double first = 0;
  double last = 0;

  Arrivals(Sparring& duel, std::string_view name, double seconds) {
    std::vector<Ref<Object>> seen;
    for (double time = 0; time < seconds; time += duel.kFrameTime, duel.Frame()) {
      for (Object* thing : Loose(duel, name)) {
        if (std::ranges::count(seen, thing, &Ref<Object>::get) > 0) continue;
        if (seen.empty()) first = time;
        last = time;
        seen.emplace_back(thing);
        places.push_back(thing->Position());
      }
    }
  }
};

TEST(Placing, EachThingComesAndGoesOnTimeAndItsButtonReturns) {
  struct Case {
    const char* fighter;
    const char* button;
    const char* thing;
    double comes;
    double lives;
    // Beyond the countdown itself.
    double delay = 0;
  };
  for (const Case& each : {Case{"ayah boran", "btnOnS1", "objprb", 0.5, 4, 0.5},
                           {"bang sulor", "btnOnS3", "prbBoom", 0.8, 4},
                           {"kuswet", "btnOnS3", "kuswet dmg s3", 0, 2},
                           {"kang morgil", "btnOnS1", "objPrbGerobak", 0, 5},
                           {"kang morgil", "btnOnS3", "objPrbBoomEfek", 1, 5, 1},
                           {"pak tirup", "btnOnS2", "objPrb", 0, 6},
                           {"pak tirup", "btnOnS3", "objPrb", 0.7, 5},
                           {"tasro", "btnOnS2", "tasro dmg s2", 0.6, 5, 0.6},
                           {"tasro", "btnOnS3", "duplikatPrefab", 0, 6}}) {
    SCOPED_TRACE(fmt::format("{} {}", each.fighter, each.button));
    Sparring duel(each.fighter, -30);
    duel.Tap(each.button);
    const Ticks pressed = duel.game().clock().now();
    const auto whenFirst = [&](const std::function<bool()>& done) {
      return duel.StepUntil(done, 30) ? ToSeconds(duel.game().clock().now() - pressed) : -1;
    };
    const auto isThere = [&] { return !Loose(duel, each.thing).empty(); };
    EXPECT_NEAR(whenFirst(isThere), each.comes, 0.04);
    duel.Step(0.1);
    const int cd = std::stoi(duel.Text(fmt::format("textCdS{}", each.button[6])));
    EXPECT_NEAR(whenFirst(std::not_fn(isThere)), each.comes + each.lives, 0.04);
    EXPECT_NEAR(whenFirst([&] { return duel.IsLit(each.button); }), each.delay + cd, 0.04);
  }
}

TEST(Placing, ShotsFlyTheWayTheFighterFacesAndNoneIsLeft) {
  for (const auto& [fighter, button] : {std::pair("vesku", "btnOnS1"),
                                        {"vesku", "btnOnS2"},
                                        {"vesku", "btnOnS3"},
                                        {"ayah boran", "btnOnS1"},
                                        {"kang morgil", "btnOnS1"},
                                        {"buk kerinti", "btnOnS2"},
                                        {"bang sulor", "btnOnS2"}}) {
    for (const float gap : {-25.f, -4.f, 25.f}) {
      SCOPED_TRACE(fmt::format("{} {} at {}", fighter, button, gap));
      Sparring duel(fighter, gap);
      duel.FaceLeft();
      duel.Tap(button);
      duel.Step(14);
      EXPECT_EQ(duel.Dealt() > 0, gap < 0);
      for (const Object* left : duel.AllObjects()) {
        EXPECT_FALSE(left->IsActive() && left->Find<DamageHolder>()) << left->name;
      }
    }
  }
}

TEST(Placing, NothingIsPutBeyondAWall) {
  for (const auto& [fighter, button, thing] : {std::tuple("ayah boran", "btnOnS1", "objprb"),
                                               {"kang morgil", "btnOnS1", "objPrbGerobak"},
                                               {"pak tirup", "btnOnS2", "objPrb"}}) {
    Sparring duel(fighter, -30, 73.4f);
    duel.Tap(button);
    duel.Step(2);
    EXPECT_LT(duel.First(thing).Position().x, 75) << fighter;
    EXPECT_GT(duel.First(thing).Position().y, 0) << fighter;
  }
}

TEST(Placing, TheSwordFindsOnlyAnEnemyNearerThanForty) {
  for (const float gap : {-39.9f, 40.f}) {
    Sparring duel("kuswet", gap);
    duel.Tap("btnOnS3");
    duel.Step(1);
    EXPECT_EQ(duel.Dealt() > 0, gap < 0);
    EXPECT_FALSE(duel.IsLit("btnOnS3"));
  }
}

TEST(Volley, SixteenBulletsFollowTheFacingAndEndAtTheWall) {
  Sparring duel("bang sulor", -30);
  duel.Tap("btnOnS2");
  EXPECT_EQ(Arrivals(duel, "bang sulor dmg s2", 3.9).places.size(), 8);
  EXPECT_EQ(duel.Dealt(), 0);
  duel.FaceLeft();
  duel.Step(4);
  EXPECT_TRUE(duel.player().Get<Animator>().GetBool("s2"));
  duel.Step(1);
  EXPECT_FALSE(duel.player().Get<Animator>().GetBool("s2"));
  EXPECT_EQ(duel.Dealt(), 8 * 20);
  EXPECT_TRUE(Loose(duel, "bang sulor dmg s2").empty());
}

TEST(Rain, FallsOnTheEnemyInsideTheArenaAndEnds) {
  struct Case {
    const char* fighter;
    const char* button;
    const char* drop;
    size_t count;
    double first;
    double last;
  };
  for (const Case& rain : {Case{"buk kerinti", "btnOnS3", "buk kerinti dmg s3", 50, 0, 2.45},
                           {"kang morgil", "btnSkillUltimate", "dmg skill ultimate", 30, 1, 3.9},
                           {"pak tirup", "btnSkillUltimate", "dmg skill ultimate", 50, 0, 4.9}}) {
    SCOPED_TRACE(rain.fighter);
    Sparring duel(rain.fighter, 110, -50);
    duel.villain().Get<Health>().sedangKebal = true;
    duel.player().Get<FighterUltimate>().TambahEnergy(100);
    duel.Tap(rain.button);
    const Arrivals drops(duel, rain.drop, 8.1);
    EXPECT_EQ(drops.places.size(), rain.count);
    EXPECT_NEAR(drops.first, rain.first, 0.04);
    EXPECT_NEAR(drops.last, rain.last, 0.04);
    for (const Vec2 place : drops.places) EXPECT_TRUE((Rect{{28, 35}, {75, 54}}.Contains(place)));
    EXPECT_TRUE(Loose(duel, rain.drop).empty());
  }
}

TEST(CooldownReset, AMangoOnTheScarecrowReadiesSkillsOneAndThreeButNotTwo) {
  Sparring duel("pak tirup", -30);
  duel.Tap("btnOnS1");
  duel.Step(1);
  EXPECT_FALSE(duel.IsLit("btnOnS1"));
  ASSERT_TRUE(duel.StepUntil([&] { return duel.IsLit("btnOnS1"); }, 5));

  for (const char* button : {"btnOnS2", "btnOnS3", "btnOnS1"}) duel.Tap(button);
  duel.Step(0.5);
  EXPECT_TRUE(duel.IsLit("btnOnS1") && duel.IsLit("btnOnS3") && !duel.IsLit("btnOnS2"));
  EXPECT_FALSE(duel.Shows("textCdS1") || duel.Shows("textCdS3"));

  // The tree still grows, and the stopped countdown does not end the next one.
  duel.Step(2);
  EXPECT_EQ(Loose(duel, "objPrb").size(), 2);
  duel.Tap("btnOnS3");
  duel.Step(duel.player().Get<PakTirupS3>().cd - 0.2);
  EXPECT_FALSE(duel.IsLit("btnOnS3"));
}

}  // namespace
}  // namespace game
