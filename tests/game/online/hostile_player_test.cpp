/*
 * Sends a random stream of well-formed calls from one player, lets that player leave, and checks
 * that the other can still walk and has its normal body physics. The parameter is the sender's
 * fighter and also seeds the random choice, so each fighter gets its own repeatable stream.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/fighter/fighter_move.h"
#include "game/online/photon_fighter.h"
#include "support/online_match.h"

namespace game {
namespace {

// Calls that pass every check, in an order and at a pace that no honest client has.
class HostilePlayer : public testing::TestWithParam<int> {};

TEST_P(HostilePlayer, WellFormedCallsInAnyOrderHarmNoClient) {
  support::OnlineMatch match;
  match.Start({0, GetParam()});
  match.Place(0, 0);
  match.Place(1, 5, /*facingLeft=*/true);

  // This generator treats seed 0 as 1, so without the + 1 fighters 0 and 1 would share a sequence.
  std::minstd_rand random(GetParam() + 1);
  const wire::ViewId own{match.Rooms(1).LocalId(), 1};
  std::vector<wire::Call> repertoire;
  // Keeps each call in its encoded form, so the loop below can send it directly, whatever state
  // the sender's fighter is in.
  const auto add = [&](const auto& call, const auto&... arguments) {
    const CallTerms& terms = call.Terms();
    repertoire.push_back({own, std::string(terms.name), call.Encode(arguments...), terms.buffered});
  };
  using namespace calls;
  for (const auto& call : {kEksekusiSkill, kEksekusiSkill1, kEksekusiSkill2, kEksekusiSkill3,
                           kUltimate, kJump, kPakaiMedkit, kKirimHidupKembali, kEksekusiMental,
                           kMatikanSemuaSkill, kEksekusiUltiKuswet, kSpawnMangga}) {
    add(call);
  }
  for (const auto& call : {kKirimUltimate, kKirim1, kKirim2, kKirim3, kKirimUltiKuswet}) {
    for (const int tim : kTeams) add(call, std::string(TeamTag(tim)));
  }
  for (const bool on : {false, true}) add(kDataJoy, on);
  for (const Vec2 point : {Vec2{}, Vec2{1000, -1000}}) add(kKirimTitikTujuan, point);
  add(kDataArah, Vec2{1, 1});
  add(kKirimKuranginDarah, 600.f, -1);

  for (int turn = 0; turn < 30; ++turn) {
    // Thirty calls go out before each 0.1 s step, 900 in 3 s of game time.
    for (int i = 0; i < 30; ++i) match.Rooms(1).SendCall(repertoire[random() % repertoire.size()]);
    match.Step(0.1);
  }
  match.Leave(1);
  match.Step(3);

  // With the offender gone, its victim walks again, away from any wall.
  match[0].Tap("panelLawanKeluar/tutup");
  const auto& move = match.Own(0).Get<FighterMove>();
  // Steers towards x = 0 from whichever side the fighter ended on.
  match[0].game().input().horizontal = match.Own(0).Position().x > 0 ? -1 : 1;
  EXPECT_TRUE(match.StepUntil([&] { return move.sedangJalan; }, 15));
  // Walking alone would not reveal a body that an interrupted skill left kinematic or with altered
  // gravity.
  EXPECT_FALSE(match.Own(0).Get<Body>().kinematic);
  EXPECT_EQ(match.Own(0).Get<Body>().gravityScale, kFighterGravityScale);
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, HostilePlayer, testing::Range(0, kRosterSize));

}  // namespace
}  // namespace game
