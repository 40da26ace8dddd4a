/*
 * Runs the built programs through a shell, and puts single commands to drive::Answer inside the
 * test itself. RunCommand gives each program a fresh working folder, feeds it a file as standard
 * input and hands back its status and both outputs as text. The Commands tests need no shell: they
 * talk to one Playtest, whose state carries over from each command to the next.
 */
#include <gmock/gmock.h>

#include "app/assets.h"
#include "drive/commands.h"
#include "support/playtest.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

// The programs lie beside the assets folder, so its parent leads to them.
const std::filesystem::path kPrograms = app::AssetsFolder().parent_path();

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

// The command reaches the shell as it stands, so callers quote their paths themselves. Relative
// names in it, such as save and broken.json, are looked up in the temporary folder.
Outcome RunCommand(const std::string& command, const std::string& input = {}) {
  const support::TempFolder folder;
  folder.Write("in", input);
  folder.Write("broken.json", "{\"urlAPI\": ");
  // With these variables unset the game finds no display, even when the tests run on a desktop.
  const std::string line = fmt::format(
      "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} <in >out 2>err",
      folder.Path().string(), command);
  // This is a wait status, not the plain exit code, so tests only compare it with zero.
  const int status = std::system(line.c_str());
  return {status, folder.Read("out"), folder.Read("err")};
}

TEST(Programs, WhatIsFatalEndsInOneLineThatNamesIt) {
  const std::string game = "'" + (kPrograms / "game").string() + "' --data save";
  const support::TempFolder bare;
  // Copies the program alone, so that it has no assets beside it.
  std::filesystem::copy(kPrograms / "game", bare.Path());
  const std::pair<std::string, const char*> cases[] = {
      {game, "no display"},
      {game + " --fullscreen", "--fullscreen"},
      {game + " --settings broken.json", "broken.json"},
      {(bare.Path() / "game").string() + " --data save", "missing asset"},
  };
  for (const auto& [command, named] : cases) {
    const Outcome outcome = RunCommand(command);
    EXPECT_NE(outcome.status, 0) << command;
    EXPECT_THAT(outcome.errors, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST(Programs, TheSameSeedAndScriptGiveTheSameAnswers) {
  const std::string script = R"(["pref","KarakterAktif",0]
["pref","TutorialSelesai",1]
["load","Bantai"]
["axis",-1]
["step",2]
["tap","btnOnS2"]
["step",0.6]
["objects"]
)";
  const std::string drive = "'" + (kPrograms / "drive").string() + "' --seed ";
  const Outcome first = RunCommand(drive + "5", script);
  EXPECT_EQ(first.status, 0) << first.errors;
  // One line of answer for each of the 8 commands.
  EXPECT_EQ(std::ranges::count(first.output, '\n'), 8);
  EXPECT_TRUE(first.output == RunCommand(drive + "5", script).output);
  EXPECT_FALSE(first.output == RunCommand(drive + "6", script).output);
}

TEST(Commands, AnswerWithWhatHappenedOrWhyNot) {
  support::Playtest play;
  // The order matters: pengaturan is covered until the tap on Ayo Main! succeeds, and CameraZoom
  // is null until it is set. The brace after 0.3 would catch a number printed with stray digits.
  const std::pair<const char*, const char*> dialogue[] = {
      {R"(["pref","CameraZoom"])", R"({"ok":true,"value":null})"},
      {R"(["pref","CameraZoom",0.3])", R"("value":0.3})"},
      {R"(["load","Lobby"])", R"({"ok":true})"},
      {R"(["tap","pengaturan"])", "is covered by"},
      {R"(["tap","objPanelAwalBanget/Ayo Main!"])", R"({"ok":true})"},
      {R"(["tap","mulai"])", "nothing matches"},
      {R"(["objects","beranda/pengaturan"])", R"("interactable":true)"},
      {R"(["objects","figur"])", R"("clip":"diam")"},
      {R"(["type","halo"])", R"("ok":false)"},
      {R"(["load","Nowhere"])", R"("ok":false)"},
      {R"(["step","soon"])", R"("ok":false)"},
      {R"(["shot","/no/such/folder.png"])", R"("ok":false)"},
      {R"({"step":1})", R"("ok":false)"},
      {"\xff not json", R"("ok":false)"},
  };
  for (const auto& [command, answer] : dialogue) {
    EXPECT_THAT(drive::Answer(play, command), HasSubstr(answer)) << command;
  }
}

TEST(Commands, ASaveThatFailsSaysWhy) {
  const support::TempFolder folder;
  // A plain file where a parent folder is needed makes the data folder impossible to create;
  // removing it lets the same Playtest save after all.
  const auto obstacle = folder.Write("obstacle", "");
  support::Playtest play({.dataFolder = obstacle / "data"});
  EXPECT_THAT(drive::Answer(play, R"(["pref","Koin",5])"), HasSubstr(R"("ok":true)"));
  EXPECT_THAT(drive::Answer(play, R"(["save"])"),
              testing::AllOf(HasSubstr(R"("ok":false)"), HasSubstr("the save failed: ")));
  std::filesystem::remove(obstacle);
  EXPECT_EQ(drive::Answer(play, R"(["save"])"), R"({"ok":true})");
}

}  // namespace
