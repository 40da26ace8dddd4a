#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;

// A whole game in a process of its own, played through `drive`.
class Player {
 public:
  explicit Player(const std::string& server)
      : drive_("drive", {"--data", data_.Path(), "--server", server}) {}

  json Do(const json& command) {
    drive_.WriteLine(command.dump());
    const json answer = json::parse(drive_.ReadLine());
    if (answer["ok"] != true) throw std::runtime_error(command.dump() + ": " + answer.dump());
    return answer;
  }
  json Find(const std::string& selector) { return Do({"objects", selector})["objects"]; }
  bool Shows(const std::string& selector) { return !Find(selector).empty(); }

 private:
  support::TempFolder data_;
  support::ChildProcess drive_;
};

TEST(SeparateProcesses, TwoGamesGoFromTheLobbyToAPaidWin) {
  const support::TempFolder data;
  support::ChildProcess server("server", {"--port", "0", "--data", data.Path()});
  const std::string ready = server.ReadLine();
  const std::string address = ready.substr(ready.rfind(' ') + 1);
  Player one(address);
  Player two(address);
  // Each runs a little in turn, at several times a player's pace but within the server's limit.
  const auto until = [&](const std::function<bool()>& done) {
    for (int turns = 0; !done(); ++turns) {
      if (turns > 2000) throw std::runtime_error("it never happened");
      one.Do({"step", 0.1});
      one.Do({"wait", 1 / 60.0});
      two.Do({"step", 7 / 60.0});
    }
  };

  for (Player* each : {&one, &two}) {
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
    return false;
  });
  until([&] { return one.Shows("objPanelWinner") && two.Shows("objPanelDefeat"); });
  EXPECT_EQ(one.Do({"pref", "jumlahCoin"})["value"], 4300);
  EXPECT_EQ(two.Do({"pref", "jumlahCoin"})["value"], 3400);
}

}  // namespace
