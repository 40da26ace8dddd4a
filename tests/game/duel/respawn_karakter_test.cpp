/*
 * Checks who and what a match puts into the arena: the villain of a duel, the horde of Bantai, and
 * the bottle drop points. Each test stores its choices first and then loads the scene, since
 * spawning reads them at that time. Stored values far outside the valid range are included, and
 * must still leave a match that runs and can be left.
 */
#include "game/duel/respawn_karakter.h"

#include <climits>
#include <set>

#include "game/duel/enemy_health.h"
#include "game/duel/spawn_botol_prb.h"
#include "support/playtest.h"

namespace game {
namespace {

using support::Playtest;

const RespawnKarakter& Spawner(const Playtest& play) {
  return play.First("RespawnKarakter").Get<RespawnKarakter>();
}

TEST(RespawnKarakter, EachDuelBringsTheNextVillain) {
  struct Case {
    int stored;
    const char* villain;
    int next;
  };
  Playtest play;
  play.BecomeRegular();
  // The seven villains come round in turn, so after index 6 the stored number returns to 0. A
  // number outside the range brings the first villain and is stored as 0, which makes him come
  // once more in the next duel.
  for (const Case& each : {Case{0, "Borvik", 1}, Case{1, "Borvik2", 2}, Case{6, "Borvik7", 0},
                           Case{INT_MAX, "Borvik", 0}, Case{-1, "Borvik", 0}}) {
    play.prefs().SetInt("LastEnemyIndex", each.stored);
    play.Load("Duel");
    EXPECT_EQ(Spawner(play).enemySpawned->name, each.villain);
    EXPECT_EQ(play.Int("LastEnemyIndex"), each.next);
  }
}

TEST(RespawnKarakter, AMatchWithoutAValidFighterCanStillBeLeft) {
  for (const char* scene : {"Duel", "Bantai"}) {
    for (const int karakter : {-1, 21}) {
      Playtest play;
      play.BecomeRegular(karakter);
      play.Load(scene);
      EXPECT_EQ(std::ranges::count(play.errors, "Pilihan player tidak valid!"), 1);
      play.Step(130);
      play.Tap("Keluar");
      EXPECT_EQ(play.SceneName(), "Lobby");
    }
  }
}

TEST(RespawnKarakter, TheHordeStandsApartAndClearOfThePlayer) {
  // There is room for 30 enemies. A larger number fills all the places and reports one error, and
  // a negative one spawns nobody.
  for (const auto& [stored, expected] : {std::pair{1, 1u}, {30, 30u}, {INT_MAX, 30u}, {-4, 0u}}) {
    Playtest play;
    play.BecomeRegular();
    play.prefs().SetInt("jumlahSpawnEnemy", stored);
    play.Load("Bantai");
    // Enemies sharing a place would collapse into one entry, so the size of the set also proves
    // that they stand apart.
    std::set<float> places;
    for (const Object* root : play.game().scene().Roots()) {
      const auto* health = root->Find<EnemyHealth>();
      if (!health) continue;
      EXPECT_TRUE(health->modeBantai);
      EXPECT_GT(Distance(root->Position(), play.First("Boran").Position()), 10);
      places.insert(root->Position().x);
    }
    EXPECT_EQ(places.size(), expected);
    EXPECT_EQ(std::ranges::count(play.errors, "Tidak ada titik spawn yang tersisa!"), stored > 30);
  }
}

TEST(SpawnBotolPrb, EveryDropPointIsWithinAJump) {
  Playtest play;
  play.BecomeRegular();
  // An empty horde leaves the fighter alone with the bottles.
  play.prefs().SetInt("jumlahSpawnEnemy", 0);
  play.Load("Bantai");
  const auto& dropper = play.First("SpawnBotolPrb").Get<SpawnBotolPrb>();
  Object& fighter = play.First("Boran");
  const float standing = fighter.Position().y;
  for (const Object* point : dropper.t4spawnAcak) {
    for (const Template& kind : dropper.energyBottlePrefab) {
      fighter.SetPosition({point->Position().x, standing});
      // The reference turns empty once the bottle is destroyed, which is how the test knows that
      // the jump reached it.
      const Ref<Object> bottle = play.game().scene().Spawn(kind, point->Position());
      play.Tap("btnJump");
      // Long enough for the jump button to be ready again at the next point.
      play.Step(2.1);
      EXPECT_FALSE(bottle) << kind.name << " at " << point->Position().x;
    }
  }
}

}  // namespace
}  // namespace game
