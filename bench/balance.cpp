#include <fmt/core.h>

#include "bench.h"
#include "drive/scripted_player.h"
#include "game/common/keys.h"
#include "game/common/roster.h"
#include "game/common/scene_names.h"
#include "game/villains/villain_skill.h"

namespace bench {

using namespace game;

namespace {

constexpr int kDewaPruwik = 3;
constexpr double kLongestDuel = 600;

struct Record {
  int wins = 0;
  double seconds = 0;
};

Record DuelEveryVillain(int karakter, bool againstDewa) {
  Record record;
  for (int villain = 0; villain < static_cast<int>(kVillainFamilies); ++villain) {
    drive::Driver driver = RegularPlayer();
    driver.BecomeRegular(karakter);
    keys::kLastEnemyIndex.Write(driver.prefs(), villain);
    keys::kModeClassic.Write(driver.prefs(), againstDewa);
    keys::kKemampuanClassic.Write(driver.prefs(), kDewaPruwik);
    driver.Load(scenes::kDuel);
    drive::ScriptedPlayer player(driver);
    record.wins += player.Play(kLongestDuel) == drive::ScriptedPlayer::Outcome::Win;
    record.seconds += player.secondsPlayed() / kVillainFamilies;
  }
  return record;
}

}  // namespace

// How the scripted player fares with each fighter, in one duel against each of the seven villains.
void Balance() {
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    std::string name = fmt::format("balance.{}", kRoster[karakter].word);
    std::ranges::replace(name, ' ', '_');
    const Record firstRank = DuelEveryVillain(karakter, false);
    Report(name + ".first_rank_wins", firstRank.wins, "of 7");
    Report(name + ".first_rank_time", firstRank.seconds, "s");
    Report(name + ".dewa_pruwik_wins", DuelEveryVillain(karakter, true).wins, "of 7");
  }
}

}  // namespace bench
