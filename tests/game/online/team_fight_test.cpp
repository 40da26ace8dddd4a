/*
 * Plays online matches with several clients inside one test and compares what the clients hold
 * after a punch, a death, a medkit, an ultimate or a malformed call. A test starts the match, sets
 * positions and health, acts through a client's buttons or network view, and steps time so that
 * calls can travel before the copies are read. Own(i) is a fighter on its owner's client, while
 * Copy(viewer, owner) is that fighter as the viewer's client holds it. Even players form team 1
 * and odd ones team 2.
 */
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "game/common/keys.h"
#include "game/cosmetics/pet.h"
#include "game/duel/spawn_botol_prb.h"
#include "game/fighter/damage_holder.h"
#include "game/online/photon_fighter.h"
#include "game/online/photon_player_health.h"
#include "game/online/photon_player_ultimate.h"
#include "game/skills/skill.h"
#include "support/online_match.h"

namespace game {
namespace {

using support::OnlineMatch;
using support::Playtest;
using testing::Each;
using testing::FloatNear;

class TeamFight : public testing::Test {
 protected:
  // A field of one fighter, as each client has it.
  template <class Part, class Field>
  std::vector<Field> Everywhere(int owner, Field Part::*field) {
    std::vector<Field> seen;
    for (int viewer = 0; viewer < match.size(); ++viewer) {
      // Clients that are out of the room are passed over, so the list can be shorter than the
      // match. Each accepts an empty list too, so a check needs at least one client still inside.
      if (match.Rooms(viewer).InRoom())
        seen.push_back(match.Copy(viewer, owner).Get<Part>().*field);
    }
    return seen;
  }
  std::vector<float> HealthOf(int owner) { return Everywhere(owner, &Health::jumlahDarah); }

  // Reads the damage from the hit object itself, so that expected health follows the game's tuning
  // instead of repeating its numbers.
  float DmgOf(int player, const std::string& hitName) {
    return match.Own(player).FindChild(hitName)->Get<DamageHolder>().dmg;
  }
  void Hurt(int player, float dmg) { match.Own(player).Get<Health>().KuranginDarah(dmg); }

  OnlineMatch match;
};

TEST_F(TeamFight, APunchHurtsEnemiesAloneAndLocksOnlyItsOwnersButton) {
  match.Start({0, 0, 0, 0});
  match.Place(0, 0);
  match.Place(1, 5);
  match.Place(2, 5);
  match[0].Tap("btnOnPukul");
  match.Step(0.6);
  EXPECT_THAT(HealthOf(1), Each(1000 - DmgOf(0, "boran dmg tim 1 pukul")));
  EXPECT_THAT(HealthOf(2), Each(1000));
  for (int player = 0; player < 4; ++player) {
    EXPECT_EQ(match[player].IsLit("btnOnPukul"), player != 0);
    EXPECT_THAT(match[player].warnings, testing::IsEmpty());
  }
}

TEST_F(TeamFight, CopiesFollowTheWalkerAndALockIsNeverExtended) {
  match.Start({0, 0});
  match[0].game().input().horizontal = -1;
  match.Step(0.5);
  match[0].game().input().horizontal = 0;
  match[0].Tap("btnJump");
  match.Step(0.6);
  EXPECT_GT(match.Copy(1, 0).Position().y, 12);
  match.Step(2.5);
  EXPECT_NEAR(match.Own(0).Position().x, -50, 1);
  EXPECT_LT(Distance(match.Copy(1, 0).Position(), match.Own(0).Position()), 0.1);
  EXPECT_TRUE(match.Copy(1, 0).mirrored);

  auto& move = match.Own(0).Get<PhotonPlayerMove>();
  move.OnKenaTendangan(1);
  match.Step(0.5);
  // The first lock runs for 1 second. This one comes at 0.5 and would last until 2.5 if it
  // replaced the first, yet the fighter must be free by about 1.1.
  move.OnKenaTendangan(2);
  match[0].Tap("btnJump");
  EXPECT_TRUE(match[0].IsLit("btnJump"));
  match.Step(0.6);
  EXPECT_FALSE(move.kenaTendangan);
}

TEST_F(TeamFight, ADeathCountsOnceAndEndsAtTheTeamsBase) {
  match.Start({0, 1});
  Hurt(1, 1000);
  match.Step(6);
  // Hitting a dead fighter must neither count a second kill nor restart the wait. Killed at 0 and
  // hit again at 6, he is still dead at 11.8 and back at full health by 12.8.
  Hurt(1, 50);
  match.Step(5.8);
  EXPECT_THAT(Everywhere(1, &Health::sedangDead), Each(true));
  EXPECT_TRUE(match[1].Shows("objPanelDead"));
  EXPECT_FALSE(match[0].Shows("objPanelDead"));
  match.Step(1);
  EXPECT_THAT(HealthOf(1), Each(1000));
  for (const int viewer : {0, 1}) {
    EXPECT_EQ(match[viewer].Text("textKillTim1"), "1");
    EXPECT_EQ(match[viewer].Text("textKillTim2"), "0");
    EXPECT_NEAR(match.Copy(viewer, 1).Position().x,
                match[viewer].First("t4TeleBaseTim2").Position().x, 0.5);
  }
}

TEST_F(TeamFight, AMedkitFromABottleWorksOnEveryCopy) {
  match.Start({0, 0});
  const auto& bottles = match[0].First("SpawnBotolPrb").Get<SpawnBotolPrb>().energyBottlePrefab;
  match[0].game().scene().Spawn(*std::ranges::find(bottles, tags::kBotolHealth, &Template::name),
                                match.Own(0).Position());
  match.Step(0.2);
  for (int use = 0; use < 5; ++use) {
    // A medkit restores 500, so health goes 1000, 400, 900, 400, 900 and so on, staying below the
    // maximum so that no heal is cut short. Three medkits at the start and one from the bottle
    // cover four uses; the fifth hit finds none left and health stays at 400.
    Hurt(0, use == 0 ? 600 : 500);
    match[0].Tap("btnMedkit");
  }
  match.Step(0.2);
  EXPECT_THAT(HealthOf(0), Each(400));
  EXPECT_EQ(match[0].Text("textJumlahMedkit"), "0");
  EXPECT_EQ(match[1].Text("textJumlahMedkit"), "3");
}

TEST_F(TeamFight, EveryCopyIsScaledByItsOwnersLevelButKeepsItsCooldowns) {
  match.Start({20, 20}, [](int player, Playtest& game) {
    keys::UpgradeKarakter(20).Write(game.prefs(), player == 0 ? 5 : 0);
  });
  EXPECT_THAT(HealthOf(0), Each(1500));
  EXPECT_THAT(HealthOf(1), Each(1000));
  EXPECT_THAT(Everywhere(0, &FighterMove::speedWalk), Each(FloatNear(24, 0.01f)));
  EXPECT_EQ(Everywhere(0, &Skill::cd), Everywhere(1, &Skill::cd));
}

TEST_F(TeamFight, TheUltimateHoldsBothEnemiesHitsOneAndHealsOnceForEachBlow) {
  match.Start({0, 0, 0, 0});
  match.Place(1, 0);
  // Leaves room for 900 of healing: six blows at 80 each bring 100 up to 580, well clear of the
  // maximum.
  Hurt(0, 900);
  match.Charge(0);
  match[0].Tap("btnSkillUltimate");
  match.Step(1);
  for (const int enemy : {1, 3}) EXPECT_THAT(Everywhere(enemy, &Body::kinematic), Each(true));
  match.Step(6.5);
  for (const int enemy : {1, 3}) {
    EXPECT_THAT(Everywhere(enemy, &Body::kinematic), Each(false));
    EXPECT_THAT(Everywhere(enemy, &FighterMove::sedangDiUltimate), Each(false));
  }
  constexpr int kBlows = 6;
  // Both enemies are held, but the blows land on player 3 alone, so player 1 must keep his full
  // health.
  EXPECT_THAT(HealthOf(1), Each(1000));
  EXPECT_THAT(HealthOf(3), Each(1000 - kBlows * DmgOf(0, "dmg tim 1 skill ultimate")));
  EXPECT_THAT(HealthOf(0), Each(100 + kBlows * 80));
}

TEST_F(TeamFight, AnUltimateStaysOutOfTheWallAndItsVictimIsNotThrownThroughIt) {
  match.Start({support::Karakter("Lempur"), 0});
  match.Place(0, 68);
  match.Place(1, 73);
  match.Charge(0);
  match[0].Tap("btnSkillUltimate");
  match[0].Tap("btnOnS2");
  match.Step(3);
  for (const int viewer : {0, 1}) {
    EXPECT_LT(match.Copy(viewer, 0).Position().x, 73);
    EXPECT_NEAR(match.Copy(viewer, 1).Position().x, 73, 0.5);
  }
}

TEST_F(TeamFight, AnUltimateLetsGoWhenItsPlayerLeavesAndNeedsNoEnemy) {
  match.Start({0, 0});
  match.Charge(0);
  match[0].Tap("btnSkillUltimate");
  match.Step(1);
  match.Leave(0);
  EXPECT_FALSE(match.Own(1).Get<Body>().kinematic);
  EXPECT_FALSE(match[1].Shows("healthBarTim1"));

  match[1].Tap("Lanjut Main");
  const float x = match.Own(1).Position().x;
  match.Charge(1);
  match[1].Tap("btnSkillUltimate");
  EXPECT_TRUE(match[1].Shows("objPanelUltimate"));
  match.Step(7.1);
  EXPECT_NEAR(match.Own(1).Position().x, x, 0.1);
  EXPECT_FALSE(match.Own(1).Get<Health>().sedangKebal);
}

TEST_F(TeamFight, ForgedAndMalformedCallsChangeNothing) {
  match.Start({0, 0});
  const wire::ViewId victim{match.Rooms(0).LocalId(), 1};
  const wire::ViewId own{match.Rooms(1).LocalId(), 1};
  // The first two calls name player 0's view, which client 1 does not own. The others go through
  // the sender's own view, so it is their name or arguments that client 0 has to refuse. NaN has
  // its own entry because it compares false with every number, so a test such as dmg < 0 does not
  // catch it.
  const std::vector<wire::Call> forgeries{
      {victim, "KirimKuranginDarah", {500.f, 0}},
      {victim, "Ultimate"},
      {own, "KirimKuranginDarah", {-500.f, 0}},
      {own, "KirimKuranginDarah", {NAN, 0}},
      {own, "KirimKuranginDarah", {500.f, 21}},
      {own, "KirimData", {std::string("x"), 2}, true},
      {own, "KirimUltimate", {std::string("Player")}, true},
      {own, "PlayEmoji", {50}},
      {own, "SpawnPet", {0, 3}},
      {own, "Curang"},
  };
  for (const wire::Call& call : forgeries) match.Rooms(1).SendCall(call);
  // Kept out of the list because these two add no warning: the count below must match the list
  // alone, and health must still be 1000.
  for (int i = 0; i < 2; ++i) match.Own(1).Get<NetworkView>().Send(calls::kKirimUpgrade, 10);
  match.Step(0.2);
  EXPECT_EQ(match[0].warnings.size(), forgeries.size());
  for (const int player : {0, 1}) EXPECT_THAT(HealthOf(player), Each(1000));
}

TEST_F(TeamFight, NobodyGetsASecondFighterOrOneOfTheOtherTeam) {
  // Builds the room by hand, player 0 first because the others need a room to join. The slots come
  // out as team 1 slot 0, team 2 slot 0 and team 1 slot 1.
  for (const int player : {0, 1, 2}) {
    match.Add();
    match.Connect(player);
    player == 0 ? match.CreateRoom(player, 4) : match.JoinRoom(player);
    match.TakeSlot(player, player % 2 + 1, player / 2);
  }
  match.Rooms(1).SendSpawn("Firla Tim2", {});
  match.Step(0.2);
  match.Rooms(2).SendCall({{wire::kNobody, 1}, "Spawn_Karakter", {}, true, true});
  // Player 2 belongs to team 1, so this request is for the wrong team. The next one names the
  // right team and must be refused as well, as an extra fighter.
  match.Rooms(2).SendSpawn("Firla Tim2", {});
  match.Rooms(2).SendSpawn("Firla Tim1", {});
  match.Step(0.2);
  EXPECT_FALSE(match[0].Shows("Firla Tim1"));
  EXPECT_FALSE(match[0].Shows("Firla Tim2"));
}

TEST_F(TeamFight, CallsFarBeyondTheirRateAreDroppedAndLaterOnesStillCount) {
  match.Start({0, 0});
  int presses = 0;
  auto& listener = match.Copy(0, 1).Get<PhotonPlayerData>();
  ViewOf(listener).On(calls::kEksekusiSkill2, listener, [&] { ++presses; });
  for (int i = 0; i < 500; ++i) match.Own(1).Get<NetworkView>().Send(calls::kEksekusiSkill2);
  match.Step(1);
  EXPECT_LT(presses, 30);
  presses = 0;
  // After the quiet second a single call has to arrive exactly once, so the limit recovers instead
  // of shutting the player out.
  match.Own(1).Get<NetworkView>().Send(calls::kEksekusiSkill2);
  match.Step(0.2);
  EXPECT_EQ(presses, 1);
}

TEST_F(TeamFight, SkinPetEmojiAndVoiceLinesReachTheOtherPlayer) {
  match.Start({1, 1}, [](int player, Playtest& game) {
    if (player != 0) return;
    keys::SkinAktif(1).Write(game.prefs(), 0);
    keys::kPetDipilih.Write(game.prefs(), 9);
    keys::Emoji(49).Write(game.prefs(), 1);
  });
  const std::vector sheets = Everywhere(0, &Rig::sheet);
  EXPECT_EQ(sheets[0], sheets[1]);
  // Both players use the same fighter, so a different sheet can come only from player 0's skin.
  EXPECT_NE(sheets, Everywhere(1, &Rig::sheet));
  const auto pets = [this] {
    return std::ranges::count_if(match[1].AllObjects(), &Object::Find<PetMove>);
  };
  EXPECT_EQ(pets(), 1);

  match[0].Tap("btnOnPanelEmoji");
  match[0].Tap("objBtnPlayEmoji");
  match[0].Tap("btnOnPanelKatakata");
  match[0].Tap("wong aku suka kok");
  match.Step(0.3);
  EXPECT_TRUE(match[1].Shows("Firla Tim1/objAnimEmoji"));
  EXPECT_TRUE(match[1].Heard(match[1].First("UIManager").Get<UIManager>().selectedAudioClips[51]));
  EXPECT_TRUE(match[1].IsLit("btnOnPanelEmoji"));
  EXPECT_FALSE(match[0].IsLit("btnOnPanelEmoji"));

  match.Leave(0);
  match.Step(0.1);
  EXPECT_EQ(pets(), 0);
}

}  // namespace
}  // namespace game
