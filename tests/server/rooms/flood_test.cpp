#include "game/common/settings.h"
#include "support/connect_flood.h"
#include "support/room_fixture.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;
using support::Caller;
using support::Visitor;
using wire::DisconnectCause;

// Each flood comes from 127.0.0.2, while the honest player on 127.0.0.1 is to be served.
class RoomFloodTest : public support::RoomFixture {
 protected:
  RoomFloodTest() { server.reset(); }

  // Runs the visitors, and these callers, for this long.
  void StepFor(std::chrono::milliseconds time, std::list<Caller>&& callers = {}) {
    StepFor(time, callers);
  }
  void StepFor(std::chrono::milliseconds time, std::list<Caller>& callers) {
    const auto end = std::chrono::steady_clock::now() + time;
    Until([&] {
      std::ranges::for_each(callers, &Caller::Step);
      return std::chrono::steady_clock::now() > end;
    });
  }

  static std::list<Caller> Callers(size_t count, uint16_t port, const std::string& application) {
    std::list<Caller> callers;
    for (size_t i = 0; i < count; ++i) callers.emplace_back("127.0.0.2", port, application);
    return callers;
  }

  const std::string application = game::Settings::Shipped().appIDs[0].appId;
};

TEST_F(RoomFloodTest, ConnectsLeftHalfOpenHoldAFewPlacesForAFewSeconds) {
  const support::ServerProcess real({"--hello-within", "1", "--connects-per-second", "10000"});
  support::HalfOpenFlood flood("127.0.0.2", 16);
  // Paced, so that the server's socket holds them all.
  for (int burst = 0; burst < 30; ++burst) {
    flood.Send(real.Port(), 100);
    std::this_thread::sleep_for(5ms);
  }
  Connected("ani", real.Port(), application);
  EXPECT_EQ(flood.Answered().size(), 16);

  std::this_thread::sleep_for(2s);
  flood.Send(real.Port(), 100);
  Connected("budi", real.Port(), application);
  EXPECT_EQ(flood.Answered().size(), 32);
}

TEST_F(RoomFloodTest, OnlyTheConfiguredApplicationsAreServed) {
  struct Case {
    std::vector<std::string> options;
    std::string served, refused;
  };
  const Case cases[] = {
      {{}, application, "made-up"},
      {{"--applications", "ours", "theirs"}, "theirs", application},
  };
  for (const auto& [options, served, refused] : cases) {
    const support::ServerProcess real(options);
    std::list<Caller> fakes = Callers(24, real.Port(), refused);
    EXPECT_TRUE(support::RunUntil([&] { std::ranges::for_each(fakes, &Caller::Step); },
                                  [&] { return std::ranges::all_of(fakes, &Caller::Ended); }));
    for (const Caller& fake : fakes) EXPECT_EQ(fake.end, DisconnectCause::WrongVersion);
    Connected(served, real.Port(), served);
  }
}

TEST_F(RoomFloodTest, AnAddressHoldsAndOpensOnlySoManyButIsNotShutOut) {
  struct Case {
    std::vector<std::string> options;
    size_t fewest, most;  // held after a second
  };
  const Case cases[] = {
      {{"--connections-per-address", "20", "--connects-per-second", "1000"}, 20, 20},
      // Four seconds' worth at once, and then five a second.
      {{"--connects-per-second", "5", "--half-open-per-address", "100"}, 20, 27},
  };
  for (const auto& [options, fewest, most] : cases) {
    const support::ServerProcess real(options);
    std::list<Caller> callers = Callers(60, real.Port(), application);
    StepFor(1000ms, callers);
    const size_t held = std::ranges::count_if(callers, &Caller::Holds);
    EXPECT_GE(held, fewest) << options[0];
    EXPECT_LE(held, most) << options[0];
    Connected(fmt::format("ani{}", fewest), real.Port(), application);

    callers.clear();
    std::this_thread::sleep_for(1000ms);
    std::list<Caller> later = Callers(5, real.Port(), application);
    EXPECT_TRUE(support::RunUntil([&] { std::ranges::for_each(later, &Caller::Step); },
                                  [&] { return std::ranges::all_of(later, &Caller::Holds); }));
  }
}

TEST_F(RoomFloodTest, TheLobbyHearsOfChangesAFewTimesASecond) {
  const support::ServerProcess real;
  Visitor& viewer = Connected("viewer", real.Port(), application);
  viewer.JoinLobby();
  ASSERT_TRUE(Until([&] { return viewer.list == ""; }));
  const int before = viewer.lists;

  Visitor& churner = Connected("churner", real.Port(), application);
  int changes = 0;
  for (const auto end = std::chrono::steady_clock::now() + 2s;
       std::chrono::steady_clock::now() < end; changes += 2) {
    churner.heard.clear();
    churner.CreateRoom("pantai", 2);
    Await(churner, "joined");
    churner.LeaveRoom();
    Await(churner, "left");
  }
  StepFor(400ms);
  const int heard = viewer.lists - before;
  EXPECT_EQ(viewer.list, "");
  EXPECT_GT(changes, 40);
  EXPECT_GE(heard, 2);
  EXPECT_LE(heard, 2 * 4 + 2);

  StepFor(600ms);
  EXPECT_EQ(viewer.lists - before, heard);
}

}  // namespace
