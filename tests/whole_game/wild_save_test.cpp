/*
 * Puts extreme values into the save and checks that the game still runs and finds its way back to
 * the lobby. The parameter of WildSave chooses one value for all keys or a random mix, and its
 * three tests take such saves through what the lobby leads to, through offline scenes and through
 * both sides of an online match. The last test interrupts a series of purchases and compares what
 * reached the disk with its price.
 */
#include <cfloat>

#include "game/common/keys.h"
#include "game/common/scene_names.h"
#include "game/duel/gameplay_manager.h"
#include "support/fake_web.h"
#include "support/kill_midway.h"
#include "support/online_match.h"
#include "support/temp_folder.h"
#include "whole_game/random_player.h"

namespace whole_game {
namespace {

using namespace game;
using support::Playtest;
using Value = Preferences::Value;

std::vector<std::string> EveryKey() {
  using namespace keys;
  std::vector<std::string> names;
  // The fold appends the names in the order of the arguments, and takes keys of different types in
  // one call.
  const auto add = [&names](const auto&... key) { (names.push_back(key.name), ...); };
  add(kCoin, kDiamond, kDiamondMerah, kPenjaraCoins, kAwalanBanget, kNamaPemain, kIdUnik, kPangkat,
      kWilayahPemain, kSudahPernahGanti, kKarakterAktif, kPetDipilih, kModeClassic,
      kKemampuanClassic, kJumlahSpawnEnemy, kLastEnemyIndex, kTutorialSelesai, kCameraZoom,
      kCdIklanBerjalan, kIklanTimerSisa, kIklanTimerSiap);
  for (int i = 0; i < kRosterSize; ++i) {
    add(KarakterTelahBeli(i), SkinAktif(i), BeliSkin(i, 0), BeliSkin(i, 1), UpgradeKarakter(i),
        MenangKarakter(i), TotalMainKarakter(i));
  }
  for (int i = 0; i < 10; ++i) {
    add(Pet(i), SkinPetAktif(i), SkinPet(i, 0), SkinPet(i, 1), SkinPet(i, 2));
  }
  for (int i = 0; i < 50; ++i) add(Emoji(i));
  for (int i = 0; i < 130; ++i) add(MisiSelesai(i), MisiDiklaim(i));
  for (int i = 0; i < 5; ++i) add(MisiMedsosSukses(i), MisiMedsosDiklaim(i));
  for (const char* gun : {"Pistol", "Senapan", "Laser", "Meriam"}) {
    add(SkinSenjataAktif(gun));
    for (int skin = 0; skin < 4; ++skin) add(SkinSenjataTerbeli(gun, skin));
  }
  return names;
}

// The type of each literal decides which setter Write uses, so a key receives ints, floats and
// texts whatever type it normally holds.
const Value kWildValues[] = {INT_MIN, -2,      1,
                             31,      INT_MAX, -FLT_MAX,
                             FLT_MAX, "",      "<size=9999>\xFF\n{}" + std::string(100'000, 'W')};
constexpr int kWildCount = std::size(kWildValues);

void Write(Preferences& prefs, const std::string& key, const Value& value) {
  if (const auto* number = std::get_if<int>(&value)) prefs.SetInt(key, *number);
  if (const auto* real = std::get_if<float>(&value)) prefs.SetFloat(key, *real);
  if (const auto* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
}

// Every key gets each wild value in turn. The later cases mix them.
class WildSave : public testing::TestWithParam<int> {
 protected:
  void Spoil(Preferences& prefs) {
    for (const std::string& key : EveryKey()) {
      // The nine values belong to parameters 0 to 8, which write the same value to every key.
      // Parameters 9 and 10 draw a new one for each key.
      Write(prefs, key,
            GetParam() < kWildCount ? kWildValues[GetParam()] : random_.Pick(kWildValues));
    }
  }

  // A wild choice of fighter or pet would hide their own keys.
  void SpoilAllButTheChoices(Preferences& prefs) {
    // Spoil writes these three keys as well, so the valid choices have to come after it.
    Spoil(prefs);
    keys::kAwalanBanget.Write(prefs, 1);
    keys::kKarakterAktif.Write(prefs, random_.Index(kRosterSize));
    keys::kPetDipilih.Write(prefs, random_.Index(10));
  }

  Random random_{Seed(GetParam())};
};
// The end of the range is left out, so the two extra cases are kWildCount and kWildCount + 1.
INSTANTIATE_TEST_SUITE_P(WholeGame, WildSave, testing::Range(0, kWildCount + 2));

TEST_P(WildSave, BreaksNothingThatTheLobbyLeadsTo) {
  support::FakeWeb web;
  web.Serve("/board/global", support::BoardOf(3, 3));
  app::Launch launch = web.Launch();
  launch.settings.appIDs = {};
  Playtest play(launch);
  Spoil(play.prefs());
  Inspector inspector(play);
  ASSERT_TRUE(FindsTheLobby(play));
  inspector.Check();
  // Real drawing is kept for the long text, which is the last single value, and for the mixed
  // cases.
  if (GetParam() >= kWildCount - 1) play.Draw();

  // Paths are kept instead of objects, because the lobby is loaded anew for each door.
  std::vector<std::string> doors;
  for (const Target& each : Targets(play.game())) doors.push_back(drive::PathOf(*each.object));
  for (const std::string& door : doors) {
    SCOPED_TRACE(door);
    SpoilAllButTheChoices(play.prefs());
    // The visitor's inspector reads the stored balances as it is made, so this must follow the
    // spoiling. Made earlier, it would take a negative balance from the new save for a fault of
    // the game.
    RandomPlayer visitor(play, random_.Index(INT_MAX));
    play.Load(scenes::kLobby);
    ASSERT_TRUE(FindsTheLobby(play));
    // The new save may lead to a lobby without this door; the visitor then plays from wherever it
    // is.
    if (play.Shows(door)) play.Tap(door);
    visitor.Play(12);
  }
  EXPECT_TRUE(FindsTheLobby(play));
}

TEST_P(WildSave, BreaksNoOfflineScene) {
  Playtest play;
  for (const char* scene : {scenes::kDuel, scenes::kBantai, scenes::kPenjara}) {
    // The first pass spoils the choices as well; the second keeps them valid, so that the keys of
    // a real fighter and pet are put to use.
    for (const bool choicesToo : {true, false}) {
      SCOPED_TRACE(scene);
      choicesToo ? Spoil(play.prefs()) : SpoilAllButTheChoices(play.prefs());
      RandomPlayer player(play, random_.Index(INT_MAX));
      player.staysInMatch = true;
      play.Load(scene);
      player.Play(40);
      // The pay is worked out from the save too.
      if (auto* manager = play.game().scene().Instance<GameplayManager>()) {
        // The duel with valid choices is the one case that ends in a win; the others end in
        // defeat.
        scene == scenes::kDuel && !choicesToo ? manager->EksekusiWinner()
                                              : manager->EksekusiDefeat();
        play.Step(6);
        player.Play(10);
      }
      ASSERT_TRUE(FindsTheLobby(play));
    }
  }
}

TEST_P(WildSave, BreaksNoOnlineMatchOnEitherSide) {
  support::OnlineMatch match;
  match.Start({0, 0}, [this](int player, Playtest& play) {
    player == 0 ? Spoil(play.prefs()) : SpoilAllButTheChoices(play.prefs());
  });
  // These seeds do not depend on the parameter, so within a run the cases differ by their saves
  // and not by the seeds of the players.
  RandomPlayer players[] = {{match[0], Seed(0)}, {match[1], Seed(1)}};
  for (int event = 0; event < 30; ++event) {
    // Act is used and not Play, which would step one side by itself. Both sides act first, and
    // then the match moves on by 0.05 seconds, 1.5 seconds over all 30 events.
    for (RandomPlayer& player : players) player.Act();
    match.Step(0.05);
  }
  for (int i = 0; i < match.size(); ++i) {
    players[i].LetGo();
    // Waiting steps the whole match, so the other side keeps running while this one looks for the
    // lobby.
    EXPECT_TRUE(FindsTheLobby(match[i], [&] { match.Step(0.5); }));
  }
}

TEST(KilledWhileShopping, TheSaveHoldsEveryPurchaseTogetherWithItsPrice) {
  constexpr int kDiamonds = 5000;
  constexpr int kEmoji = 50;
  for (const int purchases : {1, 4, 9}) {
    const support::TempFolder data;
    std::optional<Playtest> play;
    const int bought = support::KillMidway(purchases, [&](int nth) {
      // The launch belongs to the first call, so the callback does everything from opening the
      // data folder to the purchases.
      if (!play) {
        play.emplace(app::Launch{.dataFolder = data.Path()});
        keys::kDiamond.Write(play->prefs(), kDiamonds);
        play->OpenLobby();
        play->Tap("Emoji");
      }
      // It goes on saving until the kill comes.
      if (nth > kEmoji) return play->Load(scenes::kLoading);
      // Calls count from 1 and rows from 0.
      Object& row = *play->First("parentItem").Children().at(nth - 1);
      row.FindChild("btnAksi")->Get<Button>().clicked.Emit();
    });
    ASSERT_GE(bought, purchases);

    // Read afresh from the folder, so this sees what was written to disk and not what the game
    // held in memory.
    const Preferences saved(data.Path(), Log());
    int spent = 0;
    for (int emoji = 0; emoji < kEmoji; ++emoji) {
      const bool owned = keys::Emoji(emoji).IsOn(saved);
      // With 4 bought, emoji 0 to 3 must be owned. Later ones may be, since a purchase can reach
      // the disk before it is counted.
      EXPECT_TRUE(owned || emoji >= bought) << emoji;
      // The first 20 cost 22 each, the next 20 cost 35 and the last 10 cost 47. All 50 come to
      // 1610, so the 5000 diamonds cannot run out.
      spent += owned ? (emoji < 20 ? 22 : emoji < 40 ? 35 : 47) : 0;
    }
    EXPECT_EQ(keys::kDiamond.Read(saved), kDiamonds - spent);
  }
}

}  // namespace
}  // namespace whole_game
