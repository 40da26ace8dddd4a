/*
 * Plays matches through to their end and checks that a fallen tower, a lost server or a departed
 * player leaves the clients with the right panels and rewards. TowerOf reads one client's tower,
 * Attack supplies one frame of a player's input, and ExpectPaid checks the outcome on one client.
 * The long matches hand StepUntil a function that calls Attack and reports whether the goal is
 * reached. The fault tests instead drop the server or a player and look at what the screen offers
 * afterwards.
 */
#include <gmock/gmock.h>

#include "game/common/keys.h"
#include "game/common/scene_names.h"
#include "game/fighter/health.h"
#include "game/online/tower.h"
#include "support/online_match.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::LinkQuality;
using support::OnlineMatch;
using support::Playtest;

Tower& TowerOf(const Playtest& game, int tim) {
  return game.First(fmt::format("TowerTim{}", tim)).Get<Tower>();
}

// One frame of a player who walks up to `x` and punches whatever is there.
void Attack(OnlineMatch& match, int player, float x) {
  Playtest& game = match[player];
  const Object& fighter = match.Own(player);
  const float way = x - fighter.Position().x;
  // A mirrored fighter faces left. At 9 with the target at 4, way is -5, so he must be mirrored to
  // punch. Being close is not enough: one who faces the wrong way keeps walking towards the
  // target, which turns him round.
  const bool facing = fighter.mirrored == (way < 0);
  const bool there = std::abs(way) < 6 && facing;
  game.game().input().horizontal = there ? 0 : std::copysign(1.f, way);
  // Not by `Tap`, whose two frames would put this client ahead of the others.
  game.game().input().Lift(0);
  // Touching on odd frames alone leaves the finger up in between, so that each touch is a new
  // press and not one long hold.
  if (there && game.IsLit("btnOnPukul") && game.game().clock().frame() % 2) {
    game.game().input().Touch(0, game.ScreenPoint("btnOnPukul"));
  }
}

// The balances are totals and not gains, so they fit a client that has been paid exactly once; a
// second payment would show here.
void ExpectPaid(const Playtest& game, bool won) {
  EXPECT_TRUE(game.Shows(won ? "objPanelWinner" : "objPanelDefeat"));
  EXPECT_FALSE(game.Shows(won ? "objPanelDefeat" : "objPanelWinner"));
  EXPECT_EQ(game.Int("jumlahCoin"), won ? 4300 : 3400);
  EXPECT_EQ(game.Int("jumlahDiamond"), won ? 4 : 2);
  EXPECT_EQ(game.Int("Pangkat"), won ? 2 : 1);
}

class WholeTeamMatch : public testing::TestWithParam<std::optional<LinkQuality>> {};

TEST_P(WholeTeamMatch, FourPlayersBrawlFellATowerArePaidAndAgree) {
  OnlineMatch match(GetParam());
  // The one who is to die must not be Vesku, whose punches heal more than he takes.
  match.Start({0, 10, 9, 6});
  match.Place(0, 30);
  match.Place(2, 20);
  // A head start, since a bad link is played in real time.
  match.Own(1).Get<Health>().KuranginDarah(990);
  match.WeakenTower(2, 500);

  // Player 0 goes for the tower, while 2 fights both of the others.
  const auto play = [&] {
    Attack(match, 0, match[0].First("TowerTim2").Position().x);
    // Chases the copy on the player's own client, which may lag behind the real fighter, just as a
    // person at that screen would.
    Attack(match, 2, match.Copy(2, 1).Position().x);
    for (const int player : {1, 3}) Attack(match, player, match.Copy(player, 2).Position().x);
    return TowerOf(match[0], 2).sedangDead && match[0].Text("textKillTim1") != "0";
  };
  ASSERT_TRUE(match.StepUntil(play, 60));
  for (int player = 0; player < 4; ++player) {
    // Input stays as it was last set, so without this a player would walk on during the wait and
    // the copies could not be compared at rest.
    match[player].game().input().horizontal = 0;
    match[player].game().input().Lift(0);
  }
  match.Step(6);

  for (int viewer = 0; viewer < 4; ++viewer) {
    ExpectPaid(match[viewer], viewer % 2 == 0);
    EXPECT_THAT(match[viewer].warnings, testing::IsEmpty());
    for (const char* kills : {"textKillTim1", "textKillTim2"}) {
      EXPECT_EQ(match[viewer].Text(kills), match[0].Text(kills));
    }
    for (int owner = 0; owner < 4; ++owner) {
      const Object& copy = match.Copy(viewer, owner);
      EXPECT_EQ(copy.Get<Health>().jumlahDarah, match.Own(owner).Get<Health>().jumlahDarah);
      EXPECT_LT(Distance(copy.Position(), match.Own(owner).Position()), 0.5);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, WholeTeamMatch, testing::Values(std::nullopt, LinkQuality{100ms, 0.05}),
                         [](const auto& each) { return each.param ? "BadLink" : "GoodLink"; });

TEST(Towers, AnUnopposedPlayerNeedsAboutAMinuteAndBothCanPlayAgain) {
  OnlineMatch match;
  match.Start({0, 0});
  match.Place(0, 50);
  match.Place(1, 60, true);
  match[1].Tap("btnOnPukul");
  match[0].Tap("btnOnS2");
  match.Step(3);
  EXPECT_EQ(TowerOf(match[0], 2).jumlahDarah, TowerOf(match[0], 2).jumlahMaxDarah);

  match.Place(1, 0);
  // Each of the two clients sends each punch, and each takes every one of them: 60 punches.
  int calls = 0;
  Tower& tower = TowerOf(match[0], 2);
  float before = tower.jumlahDarah;
  tower.object().Get<NetworkView>().On(calls::kKirimKuranginDarahTower, *tower.healthBar,
                                       [&](float) {
                                         // Counts a call only when the tower's health has dropped
                                         // since the one before, so calls that change nothing are
                                         // left out of the total.
                                         calls += tower.jumlahDarah < before;
                                         before = tower.jumlahDarah;
                                       });
  const auto besiege = [&] {
    Attack(match, 0, 55);
    return TowerOf(match[1], 2).sedangDead;
  };
  EXPECT_FALSE(match.StepUntil(besiege, 50));
  // Continues the same siege, so the two limits together say that the tower falls between 50 and
  // 70 seconds after it began.
  ASSERT_TRUE(match.StepUntil(besiege, 20));
  // The last calls may still be on their way to the client that counts them.
  ASSERT_TRUE(match.StepUntil([&] { return tower.sedangDead; }, 2));
  EXPECT_EQ(calls, 2 * 60);
  EXPECT_THAT(match[0].warnings, testing::Not(testing::Contains(testing::HasSubstr("ditolak"))));
  match[0].game().input().Lift(0);
  match.Step(5.2);
  for (const int player : {0, 1}) {
    ExpectPaid(match[player], player == 0);
    match.Leave(player);
    EXPECT_FALSE(match.Rooms(player).IsConnected());
  }

  for (const int player : {0, 1}) {
    match.Connect(player);
    player == 0 ? match.CreateRoom(player, 2) : match.JoinRoom(player);
  }
  ASSERT_TRUE(match.StepUntil([&] { return match[1].IsLit("mulaiButton"); }, 3));
  match[1].Tap("mulaiButton");
  EXPECT_TRUE(match.StepUntil([&] { return match[0].Shows("textNamaPemain"); }, 2));
}

TEST(Towers, WhenBothFallAtOnceAllAgreeOnOneWinner) {
  OnlineMatch match(LinkQuality{.delay = 40ms});
  match.Start({0, 0});
  match.WeakenTower(1, 1);
  match.WeakenTower(2, 1);
  // Both blows are struck before time is stepped, so with 40 ms of delay each client fells the
  // enemy tower before it can hear of the other blow. The test does not fix who wins, just that
  // the two clients show opposite results.
  TowerOf(match[0], 2).KuranginDarah(1);
  TowerOf(match[1], 1).KuranginDarah(1);
  match.Step(6);
  const bool firstWon = match[0].Shows("objPanelWinner");
  ExpectPaid(match[0], firstWon);
  ExpectPaid(match[1], !firstWon);
}

TEST(Faults, AServerThatDiesLeavesAMessageAndAWayBack) {
  OnlineMatch match;
  match.Start({0, 0});
  match.server.reset();
  match.Await([&] { return match[0].Shows("panelTerputus"); });
  match.Step(1);
  EXPECT_THAT(match[0].Text("textGangguan"), testing::StartsWith("Terputus: "));
  // A client that warned in each frame would pass this bound well within the second just stepped.
  EXPECT_LT(match[0].warnings.size(), 5);
  match[0].Tap("keLobby");
  EXPECT_EQ(match[0].SceneName(), scenes::kLobby);
}

TEST(Faults, ADecidedMatchIsPaidEvenWithoutTheServer) {
  OnlineMatch match;
  match.Start({0, 0});
  match.WeakenTower(2, 1);
  TowerOf(match[0], 2).KuranginDarah(1);
  match.Step(1);
  match.server.reset();
  match.Await([&] { return !match.Rooms(0).InRoom(); });
  match.Step(4.5);
  ExpectPaid(match[0], true);
  EXPECT_FALSE(match[0].Shows("panelTerputus"));
}

TEST(Faults, EachLeaverIsAnnouncedAndTheLastEnemyOpensAWayBack) {
  OnlineMatch match;
  match.Start({0, 0, 0, 0});
  match.Leave(1);
  EXPECT_EQ(match[0].Text("textPemainKeluar"), "Pemain1 keluar dari pertandingan.");
  // Player 3 still stands for team 2, so the way back must not open before he has left too.
  EXPECT_FALSE(match[0].Shows("panelLawanKeluar"));
  match.Leave(3);
  EXPECT_FALSE(match[0].Shows("Boran Tim2"));
  match[0].Tap("keLobby");
  EXPECT_EQ(match[0].SceneName(), scenes::kLobby);
}

}  // namespace
}  // namespace game
