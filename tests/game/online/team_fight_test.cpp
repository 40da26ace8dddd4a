#include "game/online/photon_player_health.h"
#include "support/online_match.h"

namespace game {
namespace {

using support::OnlineMatch;

TEST(TeamFight, Smoke) {
  OnlineMatch match;
  match.Start({0, 1, 9, 10});
  match.Place(0, 0);
  match.Place(1, 5, true);
  match[0].Tap("btnOnPukul");
  match.Step(10);
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(match.Copy(v, 1).Get<Health>().jumlahDarah, 965);
    EXPECT_EQ(match[v].warnings, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace game
