#include <gmock/gmock.h>

#include "game/online/call_checks.h"
#include "game/online/photon_fighter.h"
#include "support/online_match.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::Karakter;
using support::OnlineMatch;
using support::Playtest;

constexpr const char* kButtons[] = {"btnOnS1", "btnOnS2", "btnOnS3", "btnOnPukul"};

// Presses the first button that is lit, every other frame, and walks up to the enemy.
void Play(OnlineMatch& match, int player) {
  Playtest& game = match[player];
  const float way = match.Copy(player, 1 - player).Position().x - match.Own(player).Position().x;
  game.game().input().horizontal = std::abs(way) > 5 ? std::copysign(1.f, way) : 0;
  game.game().input().Lift(0);
  if (game.game().clock().frame() % 2) return;
  for (const char* button : kButtons) {
    if (!game.IsLit(button)) continue;
    game.game().input().Touch(0, game.ScreenPoint(button));
    return;
  }
}

// When each press of one player left and when it reached the other.
struct Presses {
  std::vector<Ticks> sent;
  std::vector<Ticks> arrived;
};

// Two players press every button as soon as it lights, over a link that delays each way by 100 ms
// and loses one packet in twenty. No client drops a single press, and none comes so much earlier
// than the one before it as the allowance of the checks permits.
TEST(HonestPresses, OverABadLinkNoneIsDropped) {
  OnlineMatch match(support::LinkQuality{100ms, 0.05});
  match.Start({Karakter("Lempur"), Karakter("Sevra")});
  std::map<std::pair<int, std::string_view>, Presses> presses;
  for (const int owner : {0, 1}) {
    for (const auto* call : {&calls::kEksekusiSkill, &calls::kEksekusiSkill1,
                             &calls::kEksekusiSkill2, &calls::kEksekusiSkill3}) {
      const std::string_view name = call->Terms().name;
      Presses& log = presses[{owner, name}];
      const auto note = [](Playtest& game, std::vector<Ticks>& times) {
        return [&game, &times] { times.push_back(game.game().clock().now()); };
      };
      auto& own = match.Own(owner).Get<PhotonPlayerData>();
      ViewOf(own).On(*call, own, note(match[owner], log.sent));
      auto& copy = match.Copy(1 - owner, owner).Get<PhotonPlayerData>();
      ViewOf(copy).On(*call, copy, note(match[1 - owner], log.arrived));
    }
  }
  match[0].warnings.clear();
  match[1].warnings.clear();

  for (int frame = 0; frame < 30 * 60; ++frame) {
    for (const int player : {0, 1}) Play(match, player);
    match.Step(Playtest::kFrameTime);
  }
  match.Step(1);

  double earliest = 0, slowest = 0;
  int counted = 0;
  for (const auto& [key, log] : presses) {
    ASSERT_EQ(log.arrived.size(), log.sent.size()) << key.second;
    for (size_t i = 0; i < log.sent.size(); ++i) {
      slowest = std::max(slowest, ToSeconds(log.arrived[i] - log.sent[i]));
      if (i == 0) continue;
      const Ticks sentGap = log.sent[i] - log.sent[i - 1];
      const Ticks arrivedGap = log.arrived[i] - log.arrived[i - 1];
      earliest = std::max(earliest, ToSeconds(sentGap - arrivedGap));
      ++counted;
    }
  }
  fmt::print(stderr,
             "{} presses after another: at most {:.3f} s early, at most {:.3f} s on the way\n",
             counted, earliest, slowest);
  EXPECT_GT(counted, 40);
  EXPECT_LT(earliest, LinkAllowance::kLeast);
  for (const int player : {0, 1}) {
    EXPECT_THAT(match[player].warnings,
                testing::Not(testing::Contains(testing::HasSubstr("ditolak"))));
  }
}

}  // namespace
}  // namespace game
