#include "bench.h"
#include "engine/pictures/picture.h"
#include "engine/ui/scroll_list.h"
#include "game/common/engine.h"
#include "game/common/keys.h"
#include "game/common/roster.h"
#include "game/common/scene_names.h"
#include "support/temp_folder.h"

namespace bench {

namespace {

struct Screen {
  const char* name;
  // From the home screen.
  std::vector<const char*> taps;
};

void FillWithPhotos(const std::filesystem::path& folder) {
  const std::filesystem::path first = folder / "0.png";
  if (!SavePng(engine::Picture(2000, 1500), first))
    throw std::runtime_error("cannot write a photo");
  for (int i = 1; i < 2000; ++i) create_hard_link(first, folder / fmt::format("{}.png", i));
}

// Rolls whatever list is open down and up again, so that new rows keep coming into view.
double ScrollingMedian(drive::Driver& driver) {
  constexpr int kFrames = 180;
  std::vector<engine::ScrollList*> lists;
  for (const engine::Object* each : driver.AllObjects()) {
    if (auto* list = each->Find<engine::ScrollList>()) lists.push_back(list);
  }
  return MedianFrameMilliseconds(driver, kFrames, [&](int frame) {
    for (engine::ScrollList* list : lists) list->TurnWheel(frame < kFrames * 2 / 3 ? -0.2f : 0.2f);
  });
}

}  // namespace

void Lobby() {
  const support::TempFolder pictures;
  FillWithPhotos(pictures.Path());
  drive::Driver driver = RegularPlayer({.picturesFolder = pictures.Path(), .patience = {}});
  for (int k = 0; k < game::kRosterSize; ++k) {
    game::keys::KarakterTelahBeli(k).Write(driver.prefs(), 1);
  }
  driver.Draw().Finish();
  const double load = Milliseconds([&] {
    driver.Load(game::scenes::kLobby);
    driver.Draw().Finish();
  });
  Report("lobby.load", load, "ms");
  Report("lobby.frame_median", MedianFrameMilliseconds(driver, 120), "ms");

  const Screen screens[] = {
      {"upgrade_scroll", {"Upgrade"}},      {"emoji_scroll", {"Emoji"}},
      {"missions_scroll", {"Misi"}},        {"profile_scroll", {"profil"}},
      {"spinning", {"Spin", "tombolSpin"}}, {"gallery_scroll", {"profil", "buttonPilihFoto"}},
  };
  for (const Screen& screen : screens) {
    driver.Load(game::scenes::kLobby);
    for (const char* selector : screen.taps) driver.Tap(selector);
    driver.Step(1);
    Report(fmt::format("lobby.{}_median", screen.name), ScrollingMedian(driver), "ms");
  }
  Report("lobby.peak_memory", PeakMegabytes(), "MB");
}

}  // namespace bench
