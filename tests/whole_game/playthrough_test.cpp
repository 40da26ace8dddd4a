/*
 * Plays one long evening through the screen against a server process: a first duel, shopping, the
 * prison, an online win and a restart. The phases share one game and one purse, and each starts in
 * the lobby where the last one ended, so their order and the sums they expect hang together.
 * Waiting goes through Await and Step, which also move the rival's game while there is one. The
 * data folder and the server belong to the fixture and so survive the restart in mid-test.
 */
#include <gmock/gmock.h>

#include <source_location>
#include <thread>

#include "drive/scripted_player.h"
#include "game/common/scene_names.h"
#include "game/online/photon_fighter.h"
#include "support/separate_game.h"
#include "support/server_process.h"
#include "whole_game/screen.h"

namespace whole_game {
namespace {

using namespace game;
using drive::ScriptedPlayer;
using support::Playtest;
using testing::HasSubstr;

// An online scene holds other players' fighters too, so the one that owns the HUD is picked. The
// reference is good only while that fighter stays in the scene.
const Object& OwnFighter(const Playtest& play) {
  for (const Object* root : play.game().scene().Roots()) {
    if (const auto* fighter = root->Find<PhotonFighter>(); fighter && fighter->OwnsHud())
      return *root;
  }
  throw drive::Refused("the player has no fighter");
}

// A newcomer's first evening. Nothing here writes a key, loads a scene or calls a component.
class Playthrough : public testing::Test {
 protected:
  // Starts a game on the fixture's folder and server and returns once the lobby is up. The test
  // calls it twice, the second time to see what was kept.
  void Launch() {
    app::Launch launch{.dataFolder = data_.Path(), .patience = std::chrono::seconds(20)};
    launch.settings = Settings::Shipped();
    launch.settings.PointAt(server_.Address());
    play.emplace(std::move(launch));
    EXPECT_EQ(play->SceneName(), scenes::kLoading);
    Await([&] { return play->SceneName() == scenes::kLobby; });
  }

  // Time runs for the rival too, and slowly enough for the server not to take it for a flood.
  void Step(double seconds) {
    constexpr double kFastest = 40;
    // Set before stepping, so that the time the step itself takes counts. A step of 0.05 s then
    // lasts at least 1.25 ms on the wall clock. Without a rival the game runs as fast as it can.
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds / kFastest);
    play->Step(seconds);
    if (!rival) return;
    rival->Do({"step", seconds});
    std::this_thread::sleep_until(end);
  }

  void Await(const std::function<bool()>& done,
             std::source_location from = std::source_location::current()) {
    // It only ends a test that has already failed.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // Checked before time moves, so a wait for something already true costs nothing.
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) {
        throw drive::Refused(fmt::format("the wait in line {} never ended", from.line()));
      }
      Step(0.05);
    }
  }

  void AwaitSight(std::string_view selector,
                  std::source_location from = std::source_location::current()) {
    // Passing the location on makes a failed wait name the caller's line instead of this one.
    Await([&] { return play->Shows(selector); }, from);
  }

  // Sits through any ad that comes between.
  void Tap(std::initializer_list<std::string_view> selectors) {
    for (const std::string_view selector : selectors) {
      // Time runs first, so that an ad set off by the previous tap can appear before it is looked
      // for.
      Step(0.2);
      Await([&] { return !play->Shows("layarIklan"); });
      play->Tap(selector);
    }
  }

  // A failed assertion returns from this method only; the caller needs ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void WinAndLeave() {
    ASSERT_EQ(ScriptedPlayer(*play).Play(600), ScriptedPlayer::Outcome::Win);
    Leave("ButtonPlayIklan");
  }

  void Leave(std::string_view button) {
    Tap({button});
    Await([&] { return play->SceneName() == scenes::kLobby; });
  }

  // Coins and diamonds, as the lobby shows them.
  std::string Purse() {
    // A short step lets the labels catch up with the last change. The result reads like "4300 4",
    // coins first.
    Step(0.1);
    return play->Text("coin") + " " + play->Text("diamond");
  }

  void WinTheFirstDuel();
  void SpendTheWinnings();
  void VisitThePrison();
  void WinOnline();

  std::optional<Playtest> play;
  std::optional<support::SeparateGame> rival;

 private:
  const support::TempFolder data_;
  const support::ServerProcess server_;
};

void Playthrough::WinTheFirstDuel() {
  EXPECT_THAT(play->Text("isiPesan"), HasSubstr("(Boran)"));
  Tap({"Ayo Main!"});
  EXPECT_EQ(Purse(), "0 0");
  Tap({"Rank"});
  // Without this wait the loop below could find no panel yet and skip the tutorial.
  AwaitSight("objPanelTutor");
  while (play->Shows("objPanelTutor")) {
    // The button is not lit at once on each page, so each tap waits for it.
    Await([&] { return play->IsLit("nextButton"); });
    Tap({"nextButton"});
  }
  WinAndLeave();
  EXPECT_EQ(Purse(), "4300 4");
}

void Playthrough::SpendTheWinnings() {
  Tap({"Misi", "Misi Pangkat", "Button Klaim Hadiah"});
  // The mission adds 2500 coins to the 4300 from the duel.
  EXPECT_EQ(Purse(), "6800 4");
  ASSERT_TRUE(FindsTheLobby(*play));

  Tap({"Iklan", "btnIklanBerhadiah"});
  AwaitSight("panelPesanSelamat");
  // The ad adds 5000 coins and 6 diamonds. That makes exactly the 10 diamonds the upgrade below
  // takes, so the ad has to come first.
  EXPECT_EQ(Purse(), "11800 10");
  ASSERT_TRUE(FindsTheLobby(*play));

  Tap({"Upgrade", "Boran/upgradebtnkarakter"});
  EXPECT_EQ(Purse(), "11800 0");
  ASSERT_TRUE(FindsTheLobby(*play));

  Tap({"profil", "inputNama"});
  play->Type("Sari");
  Tap({"btnPerubahanNama"});
  // The new name costs 5000 coins.
  EXPECT_EQ(Purse(), "6800 0");
  ASSERT_TRUE(FindsTheLobby(*play));

  Tap({"Spin", "tombolSpin"});
  // The button lighting up again marks the end of the spin.
  Await([&] { return play->IsLit("tombolSpin"); });
  EXPECT_EQ(play->Text("JumlahDiamondMerah"), "2");
  ASSERT_TRUE(FindsTheLobby(*play));
}

void Playthrough::VisitThePrison() {
  Tap({"Penjara"});
  // The coin does not come after a fixed number of pokes, so this goes on until one shows, 30
  // times at most.
  for (int poke = 0; poke < 30 && !play->Shows("prefabCoin"); ++poke) Tap({"PruwikHealth"});
  Step(3);
  Tap({"prefabCoin"});
  Await([&] { return play->Text("textjumlahcoin") != "0"; });
  Tap({"keluar"});
  Leave("ButtonPindahScene");
}

void Playthrough::WinOnline() {
  // The rival earns its fee by an ad.
  rival.emplace(server_.Address());
  Await([&] { return rival->Shows("Ayo Main!"); });
  for (const char* button : {"Ayo Main!", "Iklan", "btnIklanBerhadiah"}) rival->Do({"tap", button});
  Await([&] { return rival->Shows("panelPesanSelamat"); });
  for (const char* button : {"panelPesanSelamat/tutup", "Multiplayer"}) rival->Do({"tap", button});
  Await([&] { return rival->Shows("ButtonHubungkanOtomatisServer"); });
  // The rival now waits among the rooms, and joins only when the player's room appears on its own
  // screen.
  rival->Do({"tap", "ButtonHubungkanOtomatisServer"});

  Tap({"Multiplayer"});
  AwaitSight("ButtonHubungkanOtomatisServer");
  Tap({"ButtonHubungkanOtomatisServer"});
  Await([&] { return !play->Shows("objhubungkanKeServerOnline"); });
  Tap({"roomNameInputField"});
  play->Type("arena");
  Tap({"createRoomButton"});
  Await([&] { return rival->Shows("parentItemRoom/arena"); });
  rival->Do({"tap", "parentItemRoom/arena"});
  // Both are given a slot when they choose none.
  Await([&] { return play->Shows("mulaiButton") && play->IsLit("mulaiButton"); });
  Tap({"mulaiButton"});
  Await([&] { return play->Shows("panelGameplay") && rival->Shows("panelGameplay/Sari"); });

  const Object& fighter = OwnFighter(*play);
  // The target is the other side's tower: a fighter who starts left of the middle goes for
  // TowerTim2.
  const Object& tower = play->First(fighter.Position().x < 0 ? "TowerTim2" : "TowerTim1");
  // Signed, so it also gives the direction to walk, and read afresh at each call as the fighter
  // moves.
  const auto gap = [&] { return tower.Position().x - fighter.Position().x; };
  ScriptedPlayer thumbs(*play);
  thumbs.Steer(std::copysign(1.f, gap()));
  Await([&] { return std::abs(gap()) < 7; });
  thumbs.Steer(0);
  // This condition acts as well as looks: it strikes when the button is lit and steps 0.25 s
  // itself, on top of Await's own step. The tower counts as fallen once the notice shows.
  Await([&] {
    const bool standing = !play->Shows("notifHancur");
    if (standing && play->IsLit("btnOnPukul")) play->Tap("btnOnPukul");
    Step(0.25);
    return !standing;
  });
  Await([&] { return play->Shows("objPanelWinner") && rival->Shows("objPanelDefeat"); });
  // With the rival gone, Step no longer holds back for the wall clock.
  rival.reset();
  Leave("ButtonPlayIklan");
}

TEST_F(Playthrough, FromAnEmptyFolderThroughEveryModeToARestart) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(WinTheFirstDuel());
  ASSERT_NO_FATAL_FAILURE(SpendTheWinnings());

  Tap({"Bantai", "panelBantai/Mulai"});
  ASSERT_NO_FATAL_FAILURE(WinAndLeave());
  // The second win brings 850 coins on top of the 6800 left after shopping.
  EXPECT_THAT(Purse(), testing::StartsWith("7650 "));
  VisitThePrison();
  // The visit costs 200 coins net.
  EXPECT_THAT(Purse(), testing::StartsWith("7450 "));

  Tap({"Peringkat"});
  AwaitSight("1. sari - Pangkat: 2");
  Tap({"Wilayah", "btnPilihWilayah"});
  ASSERT_TRUE(FindsTheLobby(*play));

  WinOnline();
  const std::string purse = Purse();
  // The online win brings 4100 coins net, from 7450.
  EXPECT_THAT(purse, testing::StartsWith("11550 "));
  EXPECT_THAT(play->errors, testing::IsEmpty());
  // Prison coins vary from run to run, so the amount is noted now to compare with after the
  // restart.
  const int prisonCoins = play->Int("PenjaraCoins");

  // The old game is gone before the new one opens, so nothing checked below can come from its
  // memory.
  play.reset();
  Launch();
  EXPECT_FALSE(play->Shows("objPanelAwalBanget"));
  EXPECT_EQ(Purse(), purse);
  const std::pair<const char*, int> kept[] = {
      {"DiamondMerah", 2},     {"PenjaraCoins", prisonCoins}, {"UpgradeKarakter_0", 1},
      {"Misi_105_Diklaim", 1}, {"MenangKarakter0", 2},        {"TutorialSelesai", 1}};
  for (const auto& [key, value] : kept) EXPECT_EQ(play->Int(key), value) << key;
  Tap({"Peringkat", "Wilayah"});
  // One rank above the 2 seen before the online win.
  AwaitSight("1. Sari - Pangkat: 3");
}

}  // namespace
}  // namespace whole_game
