#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <list>
#include <nlohmann/json.hpp>

#include "server/boards/raw_client.h"
#include "support/server_process.h"

// Floods from other loopback addresses, against the real server, while an honest player on
// 127.0.0.1 asks for the version page and posts.
namespace server {
namespace {

using namespace std::chrono_literals;

std::string Attacker(int n) { return fmt::format("127.0.0.{}", 2 + n); }
std::string Id(int player) { return fmt::format("00000000-0000-4000-8000-{:012}", player); }
std::string Record(int player) {
  return nlohmann::json{{"id", Id(player)}, {"nama", "pemain"}, {"pangkat", player}}.dump();
}

class Honest {
 public:
  explicit Honest(uint16_t port) : client_("127.0.0.1", port) {
    // The game's own patience.
    client_.set_connection_timeout(10s);
    client_.set_read_timeout(10s);
  }
  int Status(const httplib::Result& result) const { return result ? result->status : 0; }
  int Version() { return Status(client_.Get("/version")); }
  int Post(int player) { return Status(client_.Post("/board/0", Record(player), "text/json")); }
  std::string Board() {
    const auto result = client_.Get("/board/0");
    return result ? result->body : "";
  }

 private:
  httplib::Client client_;
};

TEST(FloodTest, OneAddressHoldsOnlyItsShareAndIsNotBanned) {
  const support::ServerProcess server({"--web-per-address", "16"});
  Honest honest(server.Port());
  {
    std::list<RawClient> crowd;
    for (int i = 0; i < 300; ++i) crowd.emplace_back(server.Port(), "", Attacker(0).c_str());
    ASSERT_TRUE(crowd.back().ClosedWithin(3s));
    const auto held =
        std::ranges::count_if(crowd, [](auto& each) { return !each.ClosedWithin(0s); });
    EXPECT_LE(held, 16);
    EXPECT_EQ(honest.Version(), 200);
    EXPECT_EQ(
        RawClient(server.Port(), "GET /version HTTP/1.1\r\n\r\n", Attacker(1).c_str()).Status(),
        "200");
  }
  // Once it lets go and waits a little, the same address is served again.
  std::string status;
  for (int tries = 0; tries < 30 && status != "200"; ++tries) {
    std::this_thread::sleep_for(100ms);
    status =
        RawClient(server.Port(), "GET /version HTTP/1.1\r\n\r\n", Attacker(0).c_str()).Status();
  }
  EXPECT_EQ(status, "200");
}

TEST(FloodTest, IdleSocketsFromManyAddressesKeepNobodyOut) {
  const support::ServerProcess server;
  std::list<RawClient> crowd;
  for (int i = 0; i < 3000; ++i) {
    crowd.emplace_back(server.Port(), "GET /version HTTP/1.1\r\n", Attacker(i % 60).c_str());
  }
  Honest honest(server.Port());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(honest.Version(), 200);
  EXPECT_EQ(honest.Post(1), 200);
}

TEST(FloodTest, BoardPostsArePacedPerAddress) {
  const support::ServerProcess server({"--posts-per-minute", "10"});
  int stored = 0;
  for (int player = 100; player < 130; ++player) {
    const RawClient spammer(server.Port(), PostText("/board/0", Record(player)),
                            Attacker(0).c_str());
    const std::string status = spammer.Status();
    EXPECT_THAT(status, testing::AnyOf(testing::StartsWith("200"), testing::StartsWith("429")));
    stored += status.starts_with("200");
  }
  EXPECT_THAT(stored, testing::AllOf(testing::Ge(10), testing::Le(11)));
  Honest honest(server.Port());
  EXPECT_EQ(honest.Post(1), 200);
  EXPECT_THAT(honest.Board(), testing::HasSubstr(Id(1)));
}

TEST(FloodTest, ClientsWhoClaimHugeBodiesAreCutAtOnce) {
  const support::ServerProcess server;
  const std::string lie =
      "POST /board/0 HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n" + std::string(100, '{');
  std::list<RawClient> liars;
  for (int i = 0; i < 200; ++i) liars.emplace_back(server.Port(), lie, Attacker(i % 20).c_str());
  Honest honest(server.Port());
  EXPECT_EQ(honest.Version(), 200);
  for (const RawClient& liar : liars) {
    EXPECT_EQ(liar.Status(), "413");
    EXPECT_TRUE(liar.ClosedWithin(3s));
  }
}

}  // namespace
}  // namespace server
