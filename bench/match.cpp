#include "bench.h"
#include "game/common/keys.h"
#include "game/common/scene_names.h"
#include "game/lobby/edit_jumlah_spawn_enemy_mode_bantai.h"

namespace bench {

namespace {

drive::Driver HordePlayer() {
  drive::Driver driver = RegularPlayer();
  game::keys::kJumlahSpawnEnemy.Write(driver.prefs(), game::EditJumlahSpawnEnemyModeBantai::kMost);
  return driver;
}

// Walks to and fro, punching whenever it can.
void Brawl(drive::Driver& driver, int frame) {
  constexpr int kFramesEachWay = 120;
  constexpr int kFramesToAPunch = 63;
  driver.game().input().horizontal = frame / kFramesEachWay % 2 == 0 ? 1 : -1;
  if (frame % kFramesToAPunch == 0) driver.Tap("btnOnPukul");
}

void MeasureDrawing(drive::Driver& driver, const char* scene, std::string_view name) {
  const double load = Milliseconds([&] {
    driver.Load(scene);
    driver.Draw().Finish();
  });
  Report(fmt::format("{}.load", name), load, "ms");
  Report(fmt::format("{}.frame_median", name),
         MedianFrameMilliseconds(driver, 300, [&](int frame) { Brawl(driver, frame); }), "ms");
}

}  // namespace

void Match() {
  drive::Driver driver = HordePlayer();
  driver.Load(game::scenes::kLobby);
  driver.Draw().Finish();
  MeasureDrawing(driver, game::scenes::kDuel, "duel");
  MeasureDrawing(driver, game::scenes::kBantai, "bantai");
}

void Horde() {
  constexpr int kFrames = 3600;
  drive::Driver driver = HordePlayer();
  driver.Load(game::scenes::kBantai);
  const engine::Ticks start = driver.game().clock().realNow();
  const double took = Milliseconds([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      Brawl(driver, frame);
      driver.Frame();
    }
  });
  const double played = engine::ToSeconds(driver.game().clock().realNow() - start);
  Report("bantai.simulation_speed", played * 1000 / took, "x");
  Report("bantai.simulation_memory", PeakMegabytes(), "MB");
}

}  // namespace bench
