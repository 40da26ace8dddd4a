#include <gmock/gmock.h>

#include "game/fighter/damage_holder.h"
#include "game/fighter/fighter_ultimate.h"
#include "game/fighter/health.h"
#include "game/fighter/hit_table.h"
#include "game/online/photon_fighter.h"
#include "game/online/photon_player_move.h"
#include "game/online/tower.h"
#include "support/online_match.h"

namespace game {
namespace {

using support::Karakter;
using support::OnlineMatch;
using testing::Contains;
using testing::HasSubstr;

// A modified game in a fair match: player 1 (team 2, and player 2 of team 1 in a room of four)
// sends what no honest game sends. It decides nothing on the honest client, player 0, which drops
// each forged call with a warning, while every honest call of the same kind still counts.
struct Cheat {
  const char* name;
  std::vector<int> fighters;
  // Starts after a match's first 2.5 s, with the teams face to face, within a punch.
  std::function<void(OnlineMatch&)> cheat;
  // On the honest client, once the cheat is over.
  std::function<bool(OnlineMatch&)> succeeded;
};

void PrintTo(const Cheat& cheat, std::ostream* out) { *out << cheat.name; }

class ForgedCall : public testing::TestWithParam<Cheat> {};

// From the cheater's own client: the call goes to every copy, as an honest one does.
template <class Call, class... Arguments>
void Forge(OnlineMatch& match, int cheater, const Call& call, const Arguments&... arguments) {
  match.Own(cheater).Get<NetworkView>().Send(call, arguments...);
}

Tower& TowerOf(OnlineMatch& match, int viewer, int tim) {
  return match[viewer].First(fmt::format("TowerTim{}", tim)).Get<Tower>();
}

Health& HealthOn(OnlineMatch& match, int viewer, int owner) {
  return match.Copy(viewer, owner).Get<Health>();
}

TEST_P(ForgedCall, DecidesNothingOnAnHonestClient) {
  const Cheat& cheat = GetParam();
  OnlineMatch match;
  match.Start(cheat.fighters);
  for (int player = 0; player < match.size(); ++player)
    match.Place(player, 4.f * (player % 2), player % 2);
  match[0].warnings.clear();

  cheat.cheat(match);
  match.Step(0.3);
  EXPECT_FALSE(cheat.succeeded(match));
  EXPECT_THAT(match[0].warnings, Contains(HasSubstr("ditolak")));
  EXPECT_FALSE(match[0].Shows("objPanelDefeat"));
}

const Cheat kCheats[] = {
    {"TowerFelledByOneCall",
     {0, 0},
     [](OnlineMatch& match) {
       TowerOf(match, 1, 1).KuranginDarah(100'000);
       match.Step(6);
     },
     [](OnlineMatch& match) { return TowerOf(match, 0, 1).sedangDead; }},
    {"TowerPunchedFasterThanAPunchLands",
     {0, 0},
     [](OnlineMatch& match) {
       for (int call = 0; call < 20; ++call) TowerOf(match, 1, 1).KuranginDarah(1);
     },
     // One punch, and the half of one that the link allows.
     [](OnlineMatch& match) {
       return TowerOf(match, 0, 1).jumlahDarah < TowerOf(match, 0, 1).jumlahMaxDarah - 2;
     }},
    {"UltimateWithoutEnergy",
     {0, 0},
     [](OnlineMatch& match) { Forge(match, 1, calls::kUltimate); },
     [](OnlineMatch& match) { return match.Copy(0, 1).Get<FighterUltimate>().sedangUltimate; }},
    {"SkillBeforeItsCooldown",
     {0, Karakter("Pirsa")},
     [](OnlineMatch& match) {
       match[1].Tap("btnOnS1");
       match.Step(6);
       ASSERT_FALSE(match.Own(0).Get<PhotonPlayerMove>().kenaTendangan);
       Forge(match, 1, calls::kEksekusiSkill1);
       match.Step(0.5);
     },
     [](OnlineMatch& match) { return match.Copy(0, 0).Get<PhotonPlayerMove>().kenaTendangan; }},
    {"SkillsEachALittleEarly",
     {0, Karakter("Pirsa")},
     [](OnlineMatch& match) {
       // Each a second early, which alone the link allows; the second comes two seconds early by
       // the countdown that the first one began when it was due.
       match[1].Tap("btnOnS1");
       match.Step(10);
       Forge(match, 1, calls::kEksekusiSkill1);
       match.Step(10);
       ASSERT_FALSE(match.Own(0).Get<PhotonPlayerMove>().kenaTendangan);
       Forge(match, 1, calls::kEksekusiSkill1);
       match.Step(0.5);
     },
     [](OnlineMatch& match) { return match.Copy(0, 0).Get<PhotonPlayerMove>().kenaTendangan; }},
    {"PunchesFasterThanTheLock",
     {0, 0},
     [](OnlineMatch& match) {
       for (int press = 0; press < 8; ++press) {
         Forge(match, 1, calls::kEksekusiSkill);
         match.Step(0.05);
       }
       match.Step(0.5);
       ASSERT_LT(HealthOn(match, 0, 0).jumlahDarah, 1000) << "not even the first punch landed";
     },
     // One punch lands.
     [](OnlineMatch& match) {
       const Object& punch = *match.Copy(0, 1).FindChild(HitName("boran", Slot::Pukul, 2));
       return HealthOn(match, 0, 0).jumlahDarah < 1000 - 1.5f * punch.Get<DamageHolder>().dmg;
     }},
    {"HealOfAnyAmount",
     {0, 0},
     [](OnlineMatch& match) {
       match.Own(1).Get<Health>().KuranginDarah(900);
       match.Step(0.3);
       Forge(match, 1, calls::kKirimTambahinDarah, 100'000.f);
     },
     [](OnlineMatch& match) { return HealthOn(match, 0, 1).jumlahDarah > 400; }},
    {"MedkitsWithoutBottles",
     {0, 0},
     [](OnlineMatch& match) {
       for (int call = 0; call < 5; ++call) Forge(match, 1, calls::kKirimTambahMedkit);
     },
     [](OnlineMatch& match) { return HealthOn(match, 0, 1).jumlahStokMedkit > 4; }},
    {"RevivalWithoutTheWait",
     {0, 0},
     [](OnlineMatch& match) {
       match.Own(1).Get<Health>().KuranginDarah(5000);
       match.Step(1);
       Forge(match, 1, calls::kKirimHidupKembali);
     },
     [](OnlineMatch& match) { return !HealthOn(match, 0, 1).sedangDead; }},
    {"TeamMatesBarTaken",
     {0, 0, 0, 0},
     [](OnlineMatch& match) { Forge(match, 2, calls::kKirimData, std::string("Curang"), 0); },
     [](OnlineMatch& match) { return match.Copy(0, 2).Get<PhotonPlayerData>().urutanDiTim != 1; }},
    {"OwnTeamAsTheEnemy",
     {0, 0},
     [](OnlineMatch& match) { Forge(match, 1, calls::kKirimUltimate, std::string("Tim2")); },
     [](OnlineMatch& match) { return match.Copy(0, 1).Get<PhotonFighter>().EnemyTag() != "Tim1"; }},
};

INSTANTIATE_TEST_SUITE_P(, ForgedCall, testing::ValuesIn(kCheats),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace game
