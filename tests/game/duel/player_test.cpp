/*
 * Drives the player's fighter through the on-screen controls and reads positions, clips, health
 * and button states back. Disarm and Stand set the scene in most tests, so that the outcome
 * depends on the one move under test. Many checks come in pairs just before and just after a timer
 * runs out. Stored values such as upgrades and skins are handed to the duel when it is built,
 * because they have to be there before the fighter spawns.
 */
#include "game/skills/skill.h"
#include "support/duel.h"

namespace {

using namespace game;
using support::Duel;

TEST(Player, WalksByTheStickWhileAnotherThumbPunchesAndByTheKeysWhenItRests) {
  Duel duel;
  duel.Disarm();
  duel.Stand(40);
  Input& input = duel.game().input();
  // The keys point right while the stick is pulled left, and the stick must win. A second at speed
  // 20 leads to -20. Once the thumb lifts, the keys take over and half a second brings the fighter
  // back to -10.
  input.horizontal = 1;
  input.Touch(1, duel.ScreenPoint("joystickMove") - Vec2{30, 0});
  duel.Step(0.5);
  duel.Tap("btnOnPukul");
  EXPECT_EQ(Duel::ClipOf(duel.player()), "pukul");
  duel.Step(0.5);
  EXPECT_NEAR(duel.player().Position().x, -20, 1);
  EXPECT_TRUE(duel.player().mirrored);

  input.Lift(1);
  duel.Step(0.5);
  EXPECT_NEAR(duel.player().Position().x, -10, 1.5);
  EXPECT_FALSE(duel.player().mirrored);
}

TEST(Player, JumpsOnceInTwoSecondsAndIsBroughtBackFromOutsideTheArena) {
  Duel duel;
  duel.Disarm();
  duel.Tap("btnJump");
  duel.Step(0.4);
  // This tap comes in mid-air and must not start another jump, which would change the height
  // measured next.
  duel.Tap("btnJump");
  duel.Step(0.35);
  EXPECT_NEAR(duel.player().Position().y, 22, 1);
  duel.Step(1.2);
  EXPECT_TRUE(duel.IsLit("btnJump"));

  // One fighter is put far below the arena and the other far to the side, to cover both ways out.
  duel.player().SetPosition({0, -401});
  duel.villain().SetPosition({900, 6});
  duel.Step(3);
  for (const Object* each : {&duel.player(), &duel.villain()}) {
    EXPECT_LT(Distance(each->Position(), {0, 6}), 10);
  }
}

TEST(Player, ASkillCountsDownToOneAndThePunchRestsASecond) {
  Duel duel;
  duel.Disarm();
  duel.Tap("btnOnS2");
  // The countdown starts at 6 and goes straight from 1 to hidden, so a 0 is not shown.
  for (int left = 6; left > 0; --left) {
    EXPECT_EQ(duel.Text("textCdS2"), std::to_string(left));
    EXPECT_FALSE(duel.IsLit("btnOnS2"));
    duel.Step(1);
  }
  EXPECT_TRUE(duel.IsLit("btnOnS2"));
  EXPECT_FALSE(duel.Shows("textCdS2"));

  duel.Tap("btnOnPukul");
  duel.Step(0.95);
  EXPECT_FALSE(duel.IsLit("btnOnPukul"));
  duel.Step(0.05);
  EXPECT_TRUE(duel.IsLit("btnOnPukul"));
}

TEST(Player, TheUltimateChargesHoldsTheVillainForSevenSecondsAndHeals) {
  Duel duel;
  duel.Disarm();
  // The ultimate charges by itself, and the two steps show that it becomes ready between 62.5 and
  // 63.1 seconds.
  duel.Step(62.5);
  EXPECT_FALSE(duel.IsLit("btnSkillUltimate"));
  duel.Step(0.6);
  // Leaves 100 of 1000 health, which gives the healing room to show.
  duel.The<PlayerHealth>().KuranginDarah(900);
  duel.Tap("btnSkillUltimate");
  EXPECT_LT(Distance(duel.player().Position(), duel.villain().Position()), 9);
  duel.Step(6.9);
  EXPECT_TRUE(duel.Shows("objPanelUltimate"));
  EXPECT_TRUE(duel.The<PlayerHealth>().sedangKebal && duel.The<EnemyMove>().sedangDiUltimate);
  // Six strikes have landed by now: the villain is at 1000 - 420 = 580, and the player at 100 +
  // 480 = 580.
  EXPECT_EQ(duel.The<EnemyHealth>().jumlahDarah, 1000 - 6 * 70);
  EXPECT_EQ(duel.The<PlayerHealth>().jumlahDarah, 100 + 6 * 80);
  duel.Step(0.1);
  EXPECT_FALSE(duel.Shows("objPanelUltimate") || duel.The<PlayerHealth>().sedangKebal);
}

TEST(Player, ASecondUltimateStrikesAgainButEndsWithTheFirst) {
  Duel duel;
  duel.Disarm();
  duel.Step(1);
  auto& ultimate = duel.player().Get<FighterUltimate>();
  ultimate.TambahEnergy(100);
  duel.Tap("btnSkillUltimate");
  duel.Step(4);
  // Pressed four seconds into the first ultimate. The energy is spent and the clip plays again,
  // but the end stays at seven seconds after the first press instead of moving to eleven.
  ultimate.TambahEnergy(100);
  duel.Tap("btnSkillUltimate");
  EXPECT_EQ(ultimate.energy, 0);
  EXPECT_EQ(Duel::ClipOf(duel.player()), "skill ultimate");
  duel.Step(2.9);
  EXPECT_TRUE(ultimate.sedangUltimate && duel.The<EnemyMove>().sedangDiUltimate);
  duel.Step(0.1);
  EXPECT_FALSE(ultimate.sedangUltimate || duel.The<PlayerHealth>().sedangKebal);
  EXPECT_FALSE(duel.The<EnemyMove>().sedangDiUltimate || duel.Shows("objPanelUltimate"));

  duel.Step(0.5);
  ultimate.TambahEnergy(100);
  duel.Tap("btnSkillUltimate");
  // A timer left over from the second press would fire about 3.5 seconds into this ultimate.
  // Waiting 6.8 seconds goes past that moment.
  duel.Step(6.8);
  EXPECT_TRUE(ultimate.sedangUltimate) << "the second press left nothing to cut a later one short";
}

TEST(Player, AnUpgradeScalesTheFighterAfterTwoSecondsAndRoundsHalvesToEven) {
  struct Case {
    int level;
    float health, speed;
    std::array<int, 3> countdowns;
  };
  // A level adds a tenth to health, 0.8 to speed, and divides countdowns by 1 + level / 10. Level
  // 10 halves them: 7 gives 3.5 and rounds to 4, 5 gives 2.5 and rounds to 2. A negative level
  // counts as 0.
  for (const Case& each :
       {Case{0, 1000, 20, {10, 7, 5}}, Case{5, 1500, 24, {7, 5, 3}}, Case{10, 2000, 28, {5, 4, 2}},
        Case{-10, 1000, 20, {10, 7, 5}}, Case{20, 3000, 36, {3, 2, 2}}}) {
    SCOPED_TRACE(each.level);
    Duel duel(1, {{"UpgradeKarakter_1", each.level}});
    duel.Disarm();
    std::vector<Skill*> skills;
    duel.player().ForEachComponent([&](Component& component) {
      if (auto* skill = dynamic_cast<Skill*>(&component)) skills.push_back(skill);
    });
    // The round numbers must be in place before the upgrade takes effect at two seconds. Using
    // at() makes a fighter with fewer than three skills fail here rather than read past the end.
    for (size_t i = 0; i < 3; ++i) skills.at(i)->cd = std::array{10, 7, 5}[i];
    duel.Step(2);
    EXPECT_FLOAT_EQ(duel.The<PlayerHealth>().jumlahDarah, each.health);
    EXPECT_FLOAT_EQ(duel.The<PlayerMove>().speedWalk, each.speed);
    EXPECT_EQ((std::array{skills[0]->cd, skills[1]->cd, skills[2]->cd}), each.countdowns);
  }
}

TEST(Player, WearsTheStoredSkinIfThereIsSuchASkin) {
  for (const auto& [skin, sheet] :
       {std::pair(1, "fighters/firla-2"), {7, "fighters/firla"}, {-5, "fighters/firla"}}) {
    // Skin numbers without a sheet, above or below the range, fall back to the plain one.
    EXPECT_EQ(Duel(1, {{"SkinAktif_1", skin}}).player().Get<Rig>().sheet, sheet);
  }
}

TEST(Player, AMatchWithoutAFighterStillRunsAndCanBeLeft) {
  for (const char* scene : {"Duel", "Bantai"}) {
    Duel duel(0, {{"KarakterAktif", 99}, {"LastEnemyIndex", -4}}, scene);
    duel.Step(90);
    // The whole list is compared, so the error has to come exactly once in 90 seconds and nothing
    // else may be reported.
    EXPECT_EQ(duel.errors, std::vector<std::string>{"Pilihan player tidak valid!"});
    duel.Tap("Keluar");
    EXPECT_EQ(duel.SceneName(), "Lobby");
  }
}

TEST(Boran, ThrowsOverHisBackAndNeedsANewContactAfterTheCountdown) {
  Duel duel;
  duel.Disarm();
  EXPECT_FALSE(duel.IsLit("btnOnS1"));
  duel.Stand(6);
  duel.Tap("btnOnS1");
  duel.Step(1.5);
  EXPECT_LT(duel.villain().Position().x, -8);
  EXPECT_NEAR(duel.villain().Position().y, 6, 0.1);
  EXPECT_TRUE(duel.The<EnemyMove>().sedangMental);

  duel.Stand(6);
  // Staying in touch through the countdown is not enough. The fighters have to part and meet again
  // before the button lights.
  duel.Step(6);
  EXPECT_FALSE(duel.IsLit("btnOnS1"));
  duel.Stand(30);
  duel.Stand(6);
  EXPECT_TRUE(duel.IsLit("btnOnS1"));
}

TEST(Boran, SlipsToTheFarSideWhicheverWayTheVillainFaces) {
  for (const float gap : {10.f, -10.f}) {
    for (const bool mirrored : {false, true}) {
      Duel duel;
      duel.Disarm();
      duel.villain().mirrored = mirrored;
      duel.Stand(gap);
      duel.Tap("btnOnS3");
      // The player lands beyond the villain by 0.8 of the gap: from 10 away he ends at 18, and
      // from -10 at -18. The villain's facing has no part in it.
      EXPECT_NEAR(duel.player().Position().x, gap * 1.8, 0.2);
      duel.Step(0.7);
      EXPECT_TRUE(duel.Shows("+80") && duel.Shows("-110"));
    }
  }
}

}  // namespace
