#include "bench.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/common/scene_names.h"
#include "game/fighter/health.h"
#include "game/lobby/edit_jumlah_spawn_enemy_mode_bantai.h"
#include "game/skills/rain.h"

namespace bench {

namespace {

constexpr int kBukKerinti = 17;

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

// Buk Kerinti's donut rain, begun anew as soon as its last donut has been let fall.
void RainDonuts(drive::Driver& driver, int frame) {
  constexpr int kFramesOfRain = 150;
  if (frame % kFramesOfRain != 0) return;
  engine::Scene& scene = driver.game().scene();
  auto& rain = scene.FindTagged(game::tags::kPlayer)->Get<game::BukKerintiS3>();
  // Nobody may fall, or the horde would thin out.
  for (const engine::Object* villain : scene.AllTagged(game::tags::kEnemy)) {
    auto& health = villain->Get<game::Health>();
    health.jumlahDarah = health.jumlahMaxDarah = 100'000;
  }
  rain.HapusCd();
  rain.EksekusiSkill();
}

using Play = void (*)(drive::Driver&, int frame);

void MeasureDrawing(drive::Driver& driver, const char* scene, std::string_view name, Play play) {
  const double load = Milliseconds([&] {
    driver.Load(scene);
    driver.Draw().Finish();
  });
  Report(fmt::format("{}.load", name), load, "ms");
  Report(fmt::format("{}.frame_median", name),
         MedianFrameMilliseconds(driver, 300, [&](int frame) { play(driver, frame); }), "ms");
}

void MeasureSimulation(drive::Driver& driver, std::string_view name, Play play) {
  constexpr int kFrames = 3600;
  driver.Load(game::scenes::kBantai);
  const engine::Ticks start = driver.game().clock().realNow();
  const double took = Milliseconds([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      play(driver, frame);
      driver.Frame();
    }
  });
  const double played = engine::ToSeconds(driver.game().clock().realNow() - start);
  Report(fmt::format("{}.simulation_speed", name), played * 1000 / took, "x");
}

}  // namespace

void Match() {
  drive::Driver driver = HordePlayer();
  driver.Load(game::scenes::kLobby);
  driver.Draw().Finish();
  MeasureDrawing(driver, game::scenes::kDuel, "duel", Brawl);
  MeasureDrawing(driver, game::scenes::kBantai, "bantai", Brawl);
  driver.BecomeRegular(kBukKerinti);
  MeasureDrawing(driver, game::scenes::kBantai, "bantai_rain", RainDonuts);
}

void Horde() {
  drive::Driver driver = HordePlayer();
  MeasureSimulation(driver, "bantai", Brawl);
  driver.BecomeRegular(kBukKerinti);
  MeasureSimulation(driver, "bantai_rain", RainDonuts);
  Report("bantai.simulation_memory", PeakMegabytes(), "MB");
}

}  // namespace bench
