/*
 * Checks how long skills hold a victim, whom they reach and how they let go, as the clients in the
 * match see it. The tests place fighters at chosen distances, give the copies a moment to settle,
 * tap a skill and then read lock, position and health from the copies. The distances matter,
 * because some buttons light up only with an enemy in reach.
 */
#include "game/fighter/health.h"
#include "game/online/photon_player_move.h"
#include "support/online_match.h"

namespace game {
namespace {

using support::Karakter;
using support::OnlineMatch;

bool IsLocked(const Object& fighter) { return fighter.Get<PhotonPlayerMove>().kenaTendangan; }
bool IsHurt(const Object& fighter) {
  return fighter.Get<Health>().jumlahDarah < fighter.Get<Health>().jumlahMaxDarah;
}

TEST(OnlineCrowdControl, EachSkillLocksItsVictimForItsOwnTimeOnEveryClient) {
  struct Case {
    const char* fighter;
    const char* button;
    const char* countdown;
    double lockedFrom;
    double lockedFor;
  };
  // Both times are in seconds, the first counted from the tap. Two zeros mean a skill that hurts
  // without locking: from and lasted start at 0 and stay there, so the same checks serve.
  for (const Case& skill : {Case{"Boran", "btnOnS1", "textCdS1", 0, 1.5},
                            {"Pirsa", "btnOnS1", "textCdS1", 0, 5},
                            {"Pirsa", "btnOnS2", "textCdS2", 0.3, 2},
                            {"Haji Jambol", "btnOnS1", "textCdS1", 0.7, 2},
                            {"Haji Jambol", "btnOnS2", "textCdS2", 0, 0},
                            {"Tasro", "btnOnS1", "textCdS1", 0.7, 5},
                            {"Koh Lintuk", "btnOnS3", "textCdS3", 0, 0},
                            {"Sevra", "btnOnS1", "textCdS1", 0.5, 4},
                            {"Lempur", "btnOnS1", "textCdS1", 0, 2.5},
                            {"Lempur", "btnOnS2", "textCdS2", 0.4, 2.5},
                            {"Lempur", "btnOnS3", "textCdS3", 0.5, 3}}) {
    SCOPED_TRACE(fmt::format("{} {}", skill.fighter, skill.button));
    OnlineMatch match;
    match.Start({Karakter("Firla"), Karakter(skill.fighter)});
    match.Place(0, 0);
    match.Place(1, 4, true);
    match.Step(0.3);
    match[1].Tap(skill.button);

    constexpr double kLook = 0.05;
    std::array<double, 2> from{}, lasted{};
    for (int look = 0; look < 130; ++look) {
      for (const int viewer : {0, 1}) {
        if (!IsLocked(match.Copy(viewer, 0))) continue;
        // Taken at the first locked look, while lasted is still 0. A lock that starts at 0.5 and
        // holds for 4 seconds is first seen at look 10 and then adds up about 80 looks. The 130
        // looks cover 6.5 seconds, enough for the longest case, 0.7 + 5.
        if (lasted[viewer] == 0) from[viewer] = look * kLook;
        lasted[viewer] += kLook;
      }
      // Even those that offline count down only after the blow.
      if (look == 6) {
        EXPECT_TRUE(match[1].Shows(skill.countdown));
        EXPECT_FALSE(match[0].Shows(skill.countdown));
      }
      match.Step(kLook);
    }
    for (const int viewer : {0, 1}) {
      EXPECT_NEAR(from[viewer], skill.lockedFrom, 0.16);
      EXPECT_NEAR(lasted[viewer], skill.lockedFor, 0.11);
      EXPECT_TRUE(IsHurt(match.Copy(viewer, 0)));
    }
  }
}

TEST(OnlineCrowdControl, PirsaLocksBothEnemiesButPullsOnlyTheOneInReachAndNoTeamMate) {
  OnlineMatch match;
  match.Start({Karakter("Pirsa"), Karakter("Boran"), Karakter("Boran"), Karakter("Boran")});
  match.Place(0, -30);
  match.Place(2, -20);
  match.Place(1, 30);
  match.Place(3, 40);
  match.Step(0.3);
  // Player 1 is 60 units away here, which is too far. Moved to 10 he is 40 away and in reach,
  // while player 3, at 70, gets locked but not pulled.
  EXPECT_FALSE(match[0].IsLit("btnOnS1"));

  match.Place(1, 10);
  match.Step(0.3);
  match[0].Tap("btnOnS1");
  match.Step(2);
  for (int viewer = 0; viewer < match.size(); ++viewer) {
    SCOPED_TRACE(viewer);
    EXPECT_NEAR(match.Copy(viewer, 1).Position().x, -30, 5);
    EXPECT_NEAR(match.Copy(viewer, 3).Position().x, 40, 0.5);
    EXPECT_TRUE(IsLocked(match.Copy(viewer, 1)) && IsLocked(match.Copy(viewer, 3)));
    EXPECT_FALSE(IsLocked(match.Copy(viewer, 2)) || IsHurt(match.Copy(viewer, 2)));
  }
}

TEST(OnlineCrowdControl, ATugOfWarBetweenTwoPirsasEnds) {
  OnlineMatch match;
  match.Start({Karakter("Pirsa"), Karakter("Boran"), Karakter("Pirsa"), Karakter("Boran")});
  match.Place(0, -45);
  match.Place(2, 45);
  match.Place(1, 0);
  match.Step(0.3);
  match[0].Tap("btnOnS1");
  match[2].Tap("btnOnS1");
  // Both Pirsas are in team 1 and pull the same Boran from 45 units on either side, so he may
  // reach neither of them. The pull has to end all the same.
  match.Step(5.5);
  for (int viewer = 0; viewer < match.size(); ++viewer) {
    EXPECT_FALSE(match[viewer].Shows("selendang")) << viewer;
  }
}

TEST(OnlineCrowdControl, AVictimIsFreedWhenItsAttackerLeavesMidSkill) {
  OnlineMatch match;
  match.Start({Karakter("Lempur"), Karakter("Boran"), Karakter("Sevra"), Karakter("Boran")});
  match.Place(0, -30);
  match.Place(1, -26);
  match.Place(2, 10);
  match.Place(3, 25);
  match.Step(0.3);
  match[0].Tap("btnOnS1");
  match[2].Tap("btnOnS1");
  match.Step(0.8);
  // Asserted, because the checks after the departures say nothing about release unless both
  // victims are held at this moment.
  ASSERT_EQ(match.Own(1).Get<Body>().gravityScale, 0);
  ASSERT_TRUE(match.Own(3).Get<FighterMove>().sedangDiam);

  match.Leave(0);
  match.Leave(2);
  match.Step(4);
  for (const int viewer : {1, 3}) {
    EXPECT_NEAR(match.Copy(viewer, 1).Position().y, 6, 0.2);
    EXPECT_FALSE(match.Copy(viewer, 3).Get<FighterMove>().sedangDiam);
  }
}

}  // namespace
}  // namespace game
