/*
 * Checks the order in which the lobby's windows close, and that a message does not outlive the
 * screen it came up on.
 */
#include "support/fake_web.h"
#include "support/playtest.h"

namespace game {
namespace {

using support::Playtest;

TEST(LobbyWindows, CloseOneByOneFromTheTop) {
  support::FakeWeb web;
  web.Serve("/version", "<title>9.9</title>");
  Playtest play(web.Launch());
  const auto closeInTurn = [&play](std::initializer_list<const char*> windows) {
    for (const char* window : windows) {
      EXPECT_TRUE(play.Shows(window)) << window;
      // The windows share this name for their close button, so the tap has to reach the one on
      // top, and the list gives the stacking order.
      play.Tap("tutup");
      EXPECT_FALSE(play.Shows(window)) << window;
    }
  };
  play.Load("Lobby");
  play.Step(0.1);
  closeInTurn({"objPanelAwalBanget", "panelUpdate"});
  play.Tap("pengaturan");
  play.Tap("reset");
  closeInTurn({"panelReset", "panelPengaturan"});
}

TEST(LobbyWindows, AMessageGoesWithItsScreenAndDoesNotComeBack) {
  Playtest play;
  play.OpenLobby();
  play.Tap("Upgrade");
  play.Tap("upgradebtnkarakter");
  ASSERT_TRUE(play.Shows("objpanelpesan"));
  play.Tap("tutup");
  EXPECT_FALSE(play.Shows("objpanelpesan"));
  // Time passes before the screen is reopened, so a message that was merely hidden has a chance to
  // come back.
  play.Step(3);
  play.Tap("Upgrade");
  EXPECT_FALSE(play.Shows("objpanelpesan"));
}

}  // namespace
}  // namespace game
