#include <SDL.h>
#include <time.h>
#include <cstdio>

#include <chrono>
#include <thread>

#include "app/assets.h"
#include "bench.h"
#include "engine/input/window_loop.h"
#include "engine/render/display.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/stage.h"
#include "game/common/keys.h"
#include "game/common/scene_names.h"
#include "game/lobby/edit_jumlah_spawn_enemy_mode_bantai.h"
#include "game/prison/pruwik_health.h"

namespace bench {

namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 240;
constexpr engine::Input::Finger kStickFinger = 7;
constexpr engine::Input::Finger kPunchFinger = 8;
constexpr engine::Vec2 kScreen{1280, 720};

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Cost {
  // Of every thread, the renderer's too.
  double cpuPerFrame;
  // The longest but one in a hundred, of the window loop's own thread, from waking to sleeping.
  double p99Frame;
};

using Play = std::function<void(int frame)>;

// `run` plays the frames and gives each one's busy seconds.
Cost Measure(const std::function<std::vector<double>()>& run) {
  const double start = CpuSeconds();
  std::vector<double> busy = run();
  const double cpu = CpuSeconds() - start;
  std::ranges::sort(busy);
  return {cpu * 1000 / static_cast<double>(busy.size()), busy[busy.size() * 99 / 100] * 1000};
}

Cost RunFrames(int frames, const std::function<double()>& frame) {
  return Measure([&] {
    std::vector<double> busy;
    for (int i = 0; i < frames; ++i) busy.push_back(frame());
    return busy;
  });
}

// The yardstick: one opaque texture that fills the screen, drawn and shown each frame.
Cost OneTexture(engine::Display& display) {
  SDL_Renderer* renderer = display.renderer();
  const int width = static_cast<int>(kScreen.x);
  const int height = static_cast<int>(kScreen.y);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | (i * 2654435761u >> 8);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  // Whatever the game drew last may have left a clip behind.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  const auto frame = [&] {
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const std::chrono::duration<double> busy = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
    return busy.count();
  };
  RunFrames(kWarmUpFrames, frame);
  const Cost cost = RunFrames(kFrames, frame);
  SDL_DestroyTexture(texture);
  return cost;
}

// Through the window loop itself, after some frames that draw the scene's pictures for the first
// time.
Cost InWindow(drive::Driver& driver, engine::Display& display, const Play& play) {
  int frame = 0;
  const auto run = [&](int frames) {
    return Measure([&] {
      std::vector<double> busy;
      engine::RunInWindow(
          driver.game(), display, [] { return false; },
          [&](double seconds) {
            busy.push_back(seconds);
            if (play) play(frame++);
            return static_cast<int>(busy.size()) < frames;
          });
      return busy;
    });
  };
  run(kWarmUpFrames);
  return run(kFrames);
}

engine::Vec2 Centre(drive::Driver& driver, std::string_view selector) {
  driver.LayOut();
  return ScreenFrame(driver.First(selector)).origin;
}

// Walks to and fro with the stick, punching now and then.
Play Brawl(drive::Driver& driver) {
  const engine::Vec2 stick = Centre(driver, "joystickMove");
  const engine::Vec2 punch = Centre(driver, "btnOnPukul");
  return [&driver, stick, punch](int frame) {
    constexpr int kFramesEachWay = 120;
    constexpr int kFramesToAPunch = 63;
    engine::Input& input = driver.game().input();
    const float way = frame / kFramesEachWay % 2 == 0 ? 1.f : -1.f;
    input.Touch(kStickFinger, stick + engine::Vec2{60 * way, 0});
    if (frame % kFramesToAPunch == 0) input.Touch(kPunchFinger, punch);
    if (frame % kFramesToAPunch == 1) input.Lift(kPunchFinger);
  };
}

Play Scroll(drive::Driver& driver) {
  std::vector<engine::ScrollList*> lists;
  for (const engine::Object* each : driver.AllObjects()) {
    if (auto* list = each->Find<engine::ScrollList>()) lists.push_back(list);
  }
  return [lists](int frame) {
    constexpr int kFramesEachWay = 100;
    const float notches = frame / kFramesEachWay % 2 == 0 ? -0.2f : 0.2f;
    for (engine::ScrollList* list : lists) list->TurnWheel(notches);
  };
}

Play FirePistol(drive::Driver& driver) {
  auto& pruwik = driver.First("PruwikHealth").Get<game::PruwikHealth>();
  for (int coin = 0; coin < 500; ++coin) pruwik.KuranginDarah(1);
  driver.Tap("buttons/Pistol");
  const engine::Vec2 barrel = ScreenFrame(driver.First("prefabSenjata")).Point({2, 0});
  driver.game().input().Touch(kStickFinger, barrel);
  driver.Step(3);
  return [&driver, barrel](int) { driver.game().input().Touch(kStickFinger, barrel); };
}

struct Scene {
  const char* name;
  const char* scene;
  std::vector<const char*> taps;
  Play (*play)(drive::Driver&);
  bool list = false;
};

const Scene kScenes[] = {
    {"lobby_idle", game::scenes::kLobby, {}, nullptr},
    {"duel", game::scenes::kDuel, {}, Brawl},
    {"bantai", game::scenes::kBantai, {}, Brawl},
    {"prison", game::scenes::kPenjara, {}, FirePistol},
    {"missions_scroll", game::scenes::kLobby, {"Misi"}, Scroll, true},
    {"upgrade_scroll", game::scenes::kLobby, {"Upgrade"}, Scroll, true},
    {"emoji_scroll", game::scenes::kLobby, {"Emoji"}, Scroll, true},
    {"profile_scroll", game::scenes::kLobby, {"profil"}, Scroll, true},
};

}  // namespace

// The real window: under X when there is a display, as the game is played, or else under SDL's
// offscreen driver; with the renderer's threads fixed in number.
void Window() {
  if (!getenv("DISPLAY")) {
    // Its presents are never drawn, so the yardstick costs next to nothing.
    std::fprintf(stderr,
                 "bench: no display, so the window figures mean little; run it under "
                 "xvfb-run, which .ci/run installs\n");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  setenv("LP_NUM_THREADS", "4", 1);
  drive::Driver driver = RegularPlayer();
  game::keys::kJumlahSpawnEnemy.Write(driver.prefs(), game::EditJumlahSpawnEnemyModeBantai::kMost);
  engine::Display display(engine::Display::Kind::Window, "bench", kScreen,
                          app::AssetsFolder() / "art");

  // Measured between the scenes, so that each is set against the yardstick of its own moment on a
  // busy machine.
  std::vector<double> yardsticks{OneTexture(display).cpuPerFrame};
  std::vector<std::pair<const Scene*, Cost>> costs;
  for (const Scene& scene : kScenes) {
    driver.Load(scene.scene);
    for (const char* selector : scene.taps) driver.Tap(selector);
    driver.Step(1);
    costs.emplace_back(&scene, InWindow(driver, display, scene.play ? scene.play(driver) : Play{}));
    driver.game().input().Lift(kStickFinger);
    driver.game().input().Lift(kPunchFinger);
    yardsticks.push_back(OneTexture(display).cpuPerFrame);
  }

  std::vector<double> sorted = yardsticks;
  std::ranges::sort(sorted);
  Report("window.one_texture_cpu", sorted[sorted.size() / 2], "ms");
  for (size_t i = 0; i < costs.size(); ++i) {
    const auto& [scene, cost] = costs[i];
    const double yardstick = (yardsticks[i] + yardsticks[i + 1]) / 2;
    Report(fmt::format("window.{}_cpu", scene->name), cost.cpuPerFrame, "ms");
    Report(fmt::format("window.{}_ratio", scene->name), cost.cpuPerFrame / yardstick, "x");
    if (scene->list) Report(fmt::format("window.{}_p99", scene->name), cost.p99Frame, "ms");
  }
}

}  // namespace bench
