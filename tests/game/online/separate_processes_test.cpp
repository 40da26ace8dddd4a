/*
 * Plays one whole match between two games in processes of their own, joined through a server
 * process, from the lobby to the coins paid out. The test steers each game by commands and reads
 * the replies, and advances the two in turn while it waits for a condition.
 */
#include <gtest/gtest.h>

#include "support/separate_game.h"
#include "support/server_process.h"

namespace {

using support::SeparateGame;

TEST(SeparateProcesses, TwoGamesGoFromTheLobbyToAPaidWin) {
  const support::ServerProcess server;
  SeparateGame one(server.Address());
  SeparateGame two(server.Address());
  // Each runs a little in turn, at several times a player's pace but within the server's limit.
  const auto until = [&](const std::function<bool()>& done) {
    // The condition is tested before each turn, so nothing runs if it already holds. The 0.1 and
    // 1/60 of the first game add up to the 7/60 of the second, and the limit of 2000 turns is
    // about 233 s of that.
    for (int turns = 0; !done(); ++turns) {
      if (turns > 2000) throw std::runtime_error("it never happened");
      one.Do({"step", 0.1});
      one.Do({"wait", 1 / 60.0});
      two.Do({"step", 7 / 60.0});
    }
  };

  // The first game is in its room before the second begins, so the second one's random join finds
  // that room.
  for (SeparateGame* each : {&one, &two}) {
    for (const char* key : {"AwalanBangetInstallGame", "TutorialSelesai", "KarakterTelahBeli0"}) {
      each->Do({"pref", key, 1});
    }
    each->Do({"pref", "KarakterAktif", 0});
    each->Do({"pref", "jumlahCoin", 200});
    each->Do({"load", "Lobby"});
    each->Do({"tap", "Multiplayer"});
    until([&] { return each->Shows("ButtonHubungkanOtomatisServer"); });
    each->Do({"tap", "ButtonHubungkanOtomatisServer"});
    until([&] { return !each->Shows("objhubungkanKeServerOnline"); });
    each->Do({"tap", "joinButton"});
    until([&] { return each->Shows("objPanelLobby"); });
    each->Do({"tap", each == &one ? "pilihanTim1" : "pilihanTim2"});
  }
  until([&] { return one.Find("mulaiButton")[0]["interactable"] == true; });
  one.Do({"tap", "mulaiButton"});
  until([&] { return one.Shows("Boran Tim2") && two.Shows("Boran Tim1"); });

  one.Do({"axis", 1});
  until([&] { return one.Find("Boran Tim1")[0]["x"] > 47; });
  one.Do({"axis", 0});
  until([&] {
    if (one.Shows("notifHancur")) return true;
    if (one.Find("btnOnPukul")[0]["interactable"] == true) one.Do({"tap", "btnOnPukul"});
    // Reports not done after a punch, so both games advance before the button is looked at again.
    return false;
  });
  until([&] { return one.Shows("objPanelWinner") && two.Shows("objPanelDefeat"); });
  // Both began with 200 coins, so the win pays 4100 and the defeat 3200.
  EXPECT_EQ(one.Do({"pref", "jumlahCoin"})["value"], 4300);
  EXPECT_EQ(two.Do({"pref", "jumlahCoin"})["value"], 3400);
}

}  // namespace
