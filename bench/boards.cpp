#include "bench.h"
#include "game/common/scene_names.h"
#include "support/fake_web.h"

namespace bench {

void BoardFloods();

// The fullest boards there can be: 5000 rows on the global one and 1000 on the regional one.
void Boards() {
  constexpr size_t kGlobalRows = 5000;
  support::FakeWeb web;
  web.Serve("/board/global", support::BoardOf(kGlobalRows, 1));
  web.Serve("/board/0", support::BoardOf(1000, 1));
  app::Launch launch = web.Launch();
  launch.patience = {};
  drive::Driver driver = RegularPlayer(std::move(launch));
  // Enough to post, so that both boards are fetched and built twice.
  driver.prefs().SetInt("Pangkat", 2);

  // Loading ends with a frame, but one too early for any rows. The first drawing loads the art.
  driver.Load(game::scenes::kLobby);
  driver.First("Lobby").FindChild("panelPeringkat")->SetActive(true);
  driver.Draw().Finish();
  double longest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    longest = std::max(longest, Milliseconds([&] {
                         driver.Frame();
                         driver.Draw().Finish();
                       }));
  }
  if (driver.First("tempatKontainerTeks").Children().size() != kGlobalRows + 1) {
    throw std::runtime_error("the board was not shown in time");
  }
  Report("board.longest_frame", longest, "ms");

  const auto scroll = [&](int) { driver.game().input().TurnWheel({780, 440}, -3); };
  Report("board.scroll_frame_median", MedianFrameMilliseconds(driver, 240, scroll), "ms");
  BoardFloods();
}

}  // namespace bench
