/*
 * Takes each fighter of the roster through its attacks in online matches and checks that the
 * clients agree once things have settled. Bout does the work: PlayEveryAttack goes through the
 * slots, and for each one Perform lines the fighters up and runs the drill for that skill, after
 * which the harm and the other players' screens are checked. ExpectAllAgreeAtRest compares copies
 * with their owners' fighters, so it belongs after a wait long enough for locks and buffs to end.
 * The list of present players decides who is placed and compared.
 */
#include <gmock/gmock.h>

#include "game/fighter/fighter_ultimate.h"
#include "game/fighter/health.h"
#include "game/online/photon_player_move.h"
#include "support/drills.h"
#include "support/online_match.h"

namespace {

using namespace game;
using namespace std::chrono_literals;
using support::Drill;
using support::DrillFor;

// Long enough for every lock, flight and buff to end.
constexpr double kSettling = 11;
// Far above the usual 1000, so that a whole series of attacks kills nobody and a death happens
// only where a test asks for it.
constexpr float kEnoughHealth = 20000;

class Bout : public support::OnlineMatch {
 public:
  explicit Bout(const std::vector<int>& fighters, std::optional<support::LinkQuality> link = {})
      : OnlineMatch(link), fighters_(fighters) {
    Start(fighters);
    // Has to be filled before ForEachCopy runs, which visits only the players listed here. The
    // health is then set on each copy directly, with no call to carry it across.
    for (int player = 0; player < size(); ++player) present_.push_back(player);
    ForEachCopy([](Object& copy, int) {
      copy.Get<Health>().jumlahDarah = copy.Get<Health>().jumlahMaxDarah = kEnoughHealth;
    });
  }

  float HealthOf(int player) { return Own(player).Get<Health>().jumlahDarah; }

  // The attacker's team-mate, if there is one, stands right in the way.
  void LineUp(int attacker, int victim, Vec2 victimAt) {
    // Time for the other clients' copies to glide into place.
    constexpr double kGlide = 0.7;
    for (const int player : present_) Place(player, 45);
    Place(attacker, 0);
    // Two seats on is the same team: 0 pairs with 2, and 1 with 3. In a bout of four the team-mate
    // must therefore still be in the room.
    if (size() == 4) Place((attacker + 2) % 4, 3);
    Step(kGlide);
    // The victim comes last, once the others have settled, so that he meets a line-up which is
    // already the same on the other clients.
    Place(victim, victimAt.x);
    Step(kGlide);
    if (victimAt.y == 0) return;
    Own(victim).SetPosition(Own(victim).Position() + Vec2{0, victimAt.y});
    Step(0.25);
  }

  void Perform(int attacker, int victim, Slot slot) {
    const Drill drill = DrillFor(fighters_[attacker], slot);
    LineUp(attacker, victim, drill.enemyAt);
    // The drill waits through this function, so its pauses advance the whole match and not just
    // the client that presses the buttons.
    drill.Perform((*this)[attacker], [this](double seconds) { Step(seconds); });
  }

  void PlayEveryAttack(int attacker, int victim) {
    for (const Slot slot : kSlots) {
      SCOPED_TRACE(fmt::format("player {}: {}", attacker, WordOf(slot)));
      const float before = HealthOf(victim);
      Perform(attacker, victim, slot);
      ExpectOnlyHisHudChanged(attacker);
      Step(slot == Slot::Pukul ? 1.5 : kSettling);
      if (DrillFor(fighters_[attacker], slot).hurts) {
        EXPECT_LT(HealthOf(victim), before);
      }
    }
    const float before = HealthOf(victim);
    LineUp(attacker, victim, {10, 0});
    for (const int player : present_) {
      if (player != victim && player % 2 == victim % 2) Place(player, 12);
    }
    Charge(attacker);
    (*this)[attacker].Tap("btnSkillUltimate");
    ExpectOnlyHisHudChanged(attacker);
    Step(support::kAftermath);
    // With two enemies present the ultimate may pick the other one, so the loss of more than 250
    // is required only in a duel.
    if (size() == 2) {
      EXPECT_LT(HealthOf(victim), before - 250);
    }
  }

  void Depart(int player) {
    // Tests should leave through here and not through Leave alone, or later checks would still
    // look for the departed player's copies.
    Leave(player);
    std::erase(present_, player);
  }

  void ExpectAllAgreeAtRest() {
    ForEachCopy([this](Object& copy, int owner) {
      const auto& move = copy.Get<PhotonPlayerMove>();
      const Body& body = copy.Get<Body>();
      EXPECT_EQ(copy.Get<Health>().jumlahDarah, HealthOf(owner));
      EXPECT_LT(Distance(copy.Position(), Own(owner).Position()), 0.5);
      EXPECT_FALSE(move.kenaTendangan || move.sedangDiam || move.sedangDiUltimate ||
                   body.kinematic);
      EXPECT_EQ(body.gravityScale, kFighterGravityScale);
      EXPECT_EQ(move.Speed(), 20);
    });
    for (const int viewer : present_) {
      Playtest& client = (*this)[viewer];
      EXPECT_EQ(client.Text("textKillTim1"), (*this)[present_[0]].Text("textKillTim1"));
      EXPECT_EQ(client.Text("textKillTim2"), (*this)[present_[0]].Text("textKillTim2"));
      EXPECT_THAT(client.errors, testing::IsEmpty());
    }
  }

 private:
  using Playtest = support::Playtest;

  void ForEachCopy(const std::function<void(Object& copy, int owner)>& visit) {
    for (const int viewer : present_) {
      for (const int owner : present_) {
        SCOPED_TRACE(fmt::format("player {} as player {} sees them", owner, viewer));
        visit(Copy(viewer, owner), owner);
      }
    }
  }

  // Those who have not attacked yet show no countdown, and can punch.
  void ExpectOnlyHisHudChanged(int attacker) {
    Step(0.3);
    for (const int player : present_) {
      // Players up to this one may still show countdowns from their own turn, so the check relies
      // on turns being taken in ascending order.
      if (player <= attacker) continue;
      for (const char* sign : {"textCdS1", "textCdS2", "textCdS3", "objPanelUltimate"}) {
        EXPECT_FALSE((*this)[player].Shows(sign)) << sign << " of player " << player;
      }
      EXPECT_TRUE((*this)[player].IsLit("btnOnPukul"));
    }
  }

  std::vector<int> fighters_;
  std::vector<int> present_;
};

class EveryFighterOnline : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Room, EveryFighterOnline, testing::Range(0, kRosterSize),
                         support::FighterName);

TEST_P(EveryFighterOnline, FightsItsOwnDoubleFromEitherTeam) {
  Bout bout({GetParam(), GetParam()});
  bout.PlayEveryAttack(0, 1);
  bout.PlayEveryAttack(1, 0);
  // Takes at least what is left, so this is the one kill the counter may show. The 15 seconds
  // cover the wait for the return, which puts the revived fighter into the final comparison as
  // well.
  bout.Own(1).Get<Health>().KuranginDarah(kEnoughHealth);
  bout.Step(15);
  EXPECT_EQ(bout[1].Text("textKillTim1"), "1");
  bout.ExpectAllAgreeAtRest();
}

TEST_P(EveryFighterOnline, SparesItsTeamMateAndOutlastsThoseWhoLeaveMidSkill) {
  const int other = support::Karakter("Firla");
  Bout bout({GetParam(), other, other, other});
  bout.PlayEveryAttack(0, 1);
  EXPECT_EQ(bout.HealthOf(2), kEnoughHealth);
  bout.ExpectAllAgreeAtRest();

  bout.Perform(0, 1, Slot::S1);
  bout.Depart(1);
  bout.Step(kSettling);
  // The roles are reversed this time: the one who uses the skill leaves 0.6 seconds into it, and
  // the two who remain must still come to rest.
  bout.Perform(0, 3, Slot::S3);
  bout.Step(0.6);
  bout.Depart(0);
  bout.Step(kSettling);
  bout.ExpectAllAgreeAtRest();
}

// A slow link makes a slow test, so the fighters who handle others most press everything at once.
class OverABadLink : public testing::TestWithParam<std::array<const char*, 4>> {};
INSTANTIATE_TEST_SUITE_P(Room, OverABadLink,
                         testing::Values(std::array{"Boran", "Pirsa", "Lempur", "Sevra"},
                                         std::array{"Haji Jambol", "Kuswet", "Koh Lintuk",
                                                    "Ulpo"}));

TEST_P(OverABadLink, ABrawlEndsInAgreement) {
  std::vector<int> fighters;
  for (const char* name : GetParam()) fighters.push_back(support::Karakter(name));
  Bout bout(fighters, support::LinkQuality{40ms, 0.05});
  for (const char* button : {"btnOnS1", "btnOnS2", "btnOnS3"}) {
    for (int player = 0; player < 4; ++player) bout.Place(player, player % 2 ? 2 : -2, player % 2);
    bout.Step(0.6);
    for (int player = 0; player < 4; ++player) {
      if (bout[player].Shows(button)) bout[player].Tap(button);
    }
    // Shorter than many of the locks, so the next round of skills starts while effects of the last
    // one are still running.
    bout.Step(0.5);
  }
  bout.Step(kSettling);
  EXPECT_LT(bout.HealthOf(1), kEnoughHealth);
  bout.ExpectAllAgreeAtRest();
}

}  // namespace
