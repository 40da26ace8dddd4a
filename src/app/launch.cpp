#include "app/launch.h"

#include "app/assets.h"
#include "content/ads/house_ads.h"
#include "content/scenes.h"
#include "engine/ads/ads.h"
#include "engine/pictures/gallery.h"
#include "engine/rooms/room_client.h"
#include "engine/web/links.h"
#include "engine/web/pinger.h"
#include "engine/web/web_client.h"
#include "game/common/scene_names.h"
#include "game/lobby/cek_versi.h"

namespace app {

using namespace engine;

std::unique_ptr<Game> MakeGame(Launch launch) {
  const Log& log = launch.log;
  // A script is silent unless it asks to be heard, in which case it opens the speaker just as the
  // game does.
  std::unique_ptr<Speaker> speaker = launch.scripted && !launch.heard
                                         ? std::make_unique<SilentSpeaker>(AssetsFolder())
                                         : OpenSpeaker(AssetsFolder(), log);
  auto made =
      std::make_unique<Game>(GameSetup{log, launch.dataFolder, std::move(speaker), launch.seed});

  // Moves the settings out of `launch`, so they must not be read from it below.
  made->Provide(std::make_unique<game::Settings>(std::move(launch.settings)));
  made->Provide(std::make_unique<game::VersiGame>(GAME_VERSION));
  made->Provide(std::make_unique<RoomClient>(log));
  // Nobody should see a frame held up by the web, so the played game waits 0 ms whatever
  // `patience` says.
  const auto patience = launch.scripted ? launch.patience : std::chrono::milliseconds(0);
  made->Provide(std::make_unique<WebClient>(WebOptions{.patience = patience}));
  made->Provide(std::make_unique<Pinger>(patience));
  made->Provide(std::make_unique<Gallery>(launch.picturesFolder, patience));
  made->Provide(std::make_unique<Ads>(*made));
  if (launch.scripted) {
    // Naming the base type puts either opener in the same place, so that users of LinkOpener need
    // not know which they have.
    made->Provide<LinkOpener>(std::make_unique<RecordingLinkOpener>(log));
  } else {
    made->Provide<LinkOpener>(std::make_unique<BrowserLinkOpener>(log));
  }

  // Looks up the Ads service, so it must come after the Provide calls.
  content::AddHouseAds(*made);
  content::AddScenes(*made);
  made->LoadScene(game::scenes::kLoading);
  // A frame of no length, run before the caller gets the game, so that no game time has passed.
  made->Frame(0);
  return made;
}

}  // namespace app
