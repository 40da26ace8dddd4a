/*
 * Plays whole online matches and checks that what one player's skill spawns appears for the right
 * players and hurts the right side. A test starts a match with one fighter per player, presses
 * buttons on one client, steps the match, and then looks through a client's own eyes or compares
 * the copies that several clients hold of a fighter. Players 0 and 2 stand against 1 and 3.
 * Waiting between press and check matters, since the expectations are tied to moments within a
 * skill.
 */
#include "game/fighter/health.h"

#include "support/online_match.h"

namespace game {
namespace {

using support::Karakter;
using support::OnlineMatch;

bool IsHurt(const Object& fighter) {
  // Measured against the fighter's own maximum, so it suits fighters of different health; one
  // healed back to full would count as unhurt.
  return fighter.Get<Health>().jumlahDarah < fighter.Get<Health>().jumlahMaxDarah;
}

// What is in the air, as against the fighters' own hit objects of that name.
long Drops(support::Playtest& client, int tim) {
  return std::ranges::count(client.game().scene().Roots(), UltimateHitName(tim), &Object::name);
}

void Ultimate(OnlineMatch& match, int player) {
  match.Charge(player);
  match[player].Tap("btnSkillUltimate");
}

TEST(OnlineSpawning, BulletsPassATeamMateAndMinionsAndTheDemonHuntTheOtherTeam) {
  for (const char* name : {"Bang Sulor", "Vakta", "Tasro"}) {
    SCOPED_TRACE(name);
    OnlineMatch match;
    match.Start({0, Karakter(name), 0, 0});
    // Player 3 stands at 20, between his team mate at 30 and the opponents at -5 and -8, so
    // whatever travels from player 1 to the other team has to go past him.
    match.Place(1, 30, true);
    match.Place(3, 20);
    match.Place(0, -5);
    match.Place(2, -8);
    match.Step(0.3);
    match[1].Tap("btnOnS2");
    match.Step(9);
    EXPECT_TRUE(IsHurt(match.Own(0)));
    EXPECT_FALSE(IsHurt(match.Own(1)) || IsHurt(match.Own(3)));

    match.Leave(1);
    match.Step(9);
    // With the owner gone, his helpers must not live on in the other clients' scenes.
    for (const char* thing : {"minionPrefab", "objIblis", "bang sulor dmg tim 2 s2"}) {
      EXPECT_FALSE(match[0].Shows(thing)) << thing;
    }
  }
}

TEST(OnlineSpawning, TasrosCrossedCallsPlayTheRightSkillAndHisDoublesComeOneByOne) {
  OnlineMatch match;
  match.Start({Karakter("Tasro"), 0});
  match[0].Tap("btnOnS2");
  match.Step(0.3);
  // Read on client 1, not on the one that pressed, so the press must have reached the other player
  // as the same skill.
  EXPECT_EQ(match.Copy(1, 0).Get<Animator>().clip().name, "s2");
  EXPECT_FALSE(match[1].Shows("objIblis"));

  match[0].Tap("btnOnS3");
  match.Step(0.6);
  // One double after 0.6 seconds and two after 1.0: both at once would fail here, none or one at
  // the check below.
  EXPECT_EQ(match[1].Select("duplikatPrefab").size(), 1);
  match.Step(0.4);
  const std::vector<Object*> doubles = match[1].Select("duplikatPrefab");
  ASSERT_EQ(doubles.size(), 2);
  EXPECT_NEAR(doubles[0]->Position().x, doubles[1]->Position().x, 0.1);
  EXPECT_TRUE(match[1].Shows("tasro dmg tim 1 s2"));
  // Countdown texts belong to the screen of whoever pressed, so the opponent must see neither.
  EXPECT_FALSE(match[1].Shows("textCdS2") || match[1].Shows("textCdS3"));

  match.Place(1, match.Own(0).Position().x + 4);
  match.Step(0.3);
  match[0].Tap("btnOnS1");
  match.Step(0.3);
  EXPECT_EQ(match.Copy(1, 0).Get<Animator>().clip().name, "s1");
}

TEST(OnlineSpawning, OfTwoPakTirupsOnlyTheThrowerIsReset) {
  OnlineMatch match;
  match.Start({Karakter("Pak Tirup"), Karakter("Pak Tirup")});
  match[0].Tap("btnOnS3");
  // The throw comes first, then S3 and S1 are spent. Both being lit again a second later shows
  // that the throw's reset reached them.
  for (const char* button : {"btnOnS2", "btnOnS3", "btnOnS1"}) {
    match[1].Tap(button);
    match.Step(0.1);
  }
  match.Step(1);
  EXPECT_TRUE(match[1].IsLit("btnOnS1") && match[1].IsLit("btnOnS3"));
  // Player 0 plays the same fighter and spent S3 too; a reset that went by fighter instead of by
  // player would light his button as well.
  EXPECT_FALSE(match[0].IsLit("btnOnS3"));
}

TEST(OnlineUltimateAddOns, ARainStartsOnItsOwnPlayersPressAloneAndOnEveryClient) {
  for (const char* name : {"Kang Morgil", "Pak Tirup"}) {
    SCOPED_TRACE(name);
    OnlineMatch match;
    match.Start({Karakter(name), 0});
    Ultimate(match, 1);
    match.Step(2);
    // Player 0 has the rain but player 1 pressed, so no drop of team 1 may exist on either client.
    for (const int viewer : {0, 1}) EXPECT_EQ(Drops(match[viewer], 1), 0);
    match.Step(5.5);

    Ultimate(match, 0);
    match.Step(2);
    for (const int viewer : {0, 1}) EXPECT_GT(Drops(match[viewer], 1), 5);
  }
}

TEST(OnlineUltimateAddOns, KuswetLiftsHisVictimKeepsHittingItAndPutsItBack) {
  OnlineMatch match;
  match.Start({Karakter("Kuswet"), 0});
  Ultimate(match, 0);
  match.Step(5);
  // Taken in mid-lift and compared a second later, which shows that the blows go on in the air.
  const float health = match.Own(1).Get<Health>().jumlahDarah;
  match.Step(1);
  // The floor height is 6, so the victim hangs 15 above it, on both clients alike.
  for (const int viewer : {0, 1}) EXPECT_NEAR(match.Copy(viewer, 1).Position().y, 21, 0.7);
  EXPECT_LT(match.Own(1).Get<Health>().jumlahDarah, health);
  match.Step(1.2);
  for (const int viewer : {0, 1}) EXPECT_NEAR(match.Copy(viewer, 1).Position().y, 6, 0.2);
}

TEST(OnlineUltimateAddOns, TheLiftEndsCleanlyWhenEitherLeaves) {
  // Player 0 does the lifting and player 3 is a victim; client 2 stays in both rounds and serves
  // as the witness.
  for (const int leaver : {0, 3}) {
    OnlineMatch match;
    match.Start({Karakter("Kuswet"), 0, 0, 0});
    match.Place(1, 0);
    Ultimate(match, 0);
    match.Step(3);
    // Without a victim already in the air, the checks after the departure would prove nothing.
    ASSERT_GT(match.Copy(2, 3).Position().y, 12);
    match.Leave(leaver);
    match.Step(5);
    EXPECT_FALSE(match[2].Shows("efekAngkat"));
    if (leaver == 0) {
      EXPECT_NEAR(match.Copy(2, 3).Position().y, 6, 0.2);
    }
  }
}

}  // namespace
}  // namespace game
