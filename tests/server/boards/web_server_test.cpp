#include "server/boards/web_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <list>
#include <nlohmann/json.hpp>

#include "engine/web/pattern.h"
#include "engine/web/uuid.h"
#include "server/boards/boards.h"
#include "server/boards/raw_client.h"
#include "sql/database.h"
#include "support/kill_midway.h"
#include "support/temp_folder.h"

namespace server {
namespace {

using Json = nlohmann::json;

std::string Id(int player) { return fmt::format("00000000-0000-4000-8000-{:012}", player); }

std::string Body(const Json& id, const Json& nama, const Json& pangkat) {
  return Json{{"id", id}, {"nama", nama}, {"pangkat", pangkat}}.dump();
}

class WebServerTest : public testing::Test {
 protected:
  void Start() {
    server.emplace(WebServerOptions{.dataFolder = folder.Path(), .version = "2.3.1"});
    client.emplace("127.0.0.1", server->Port());
  }
  int Post(const std::string& path, const std::string& body) {
    const auto result = client->Post(path, body, "application/json");
    return result ? result->status : 0;
  }
  std::string Get(const std::string& path) {
    const auto result = client->Get(path);
    return result && result->status == 200 ? result->body : "failed";
  }

  support::TempFolder folder;
  std::optional<WebServer> server;
  std::optional<httplib::Client> client;
};

TEST_F(WebServerTest, EachBoardKeepsOneRecordForEachPlayerBestFirst) {
  Start();
  const std::string me = engine::NewUuid(), odd("'\"\\<b>\n\0é😀", 14);
  EXPECT_EQ(Post("/board/global", Body(me, "lama", 9)), 200);
  EXPECT_EQ(Post("/board/global", Body(Id(1), "enam belas huruf", 5)), 200);
  EXPECT_EQ(Post("/board/global", Body(Id(2), "juara", INT_MAX)), 200);
  EXPECT_EQ(Json::parse(Get("/board/global"))[1]["nama"], "lama");
  EXPECT_EQ(Post("/board/global", Body(me, odd, 5)), 200);
  EXPECT_EQ(Post("/board/6", Body(me, "wilayah", 1)), 200);

  const auto rows = [](auto... bodies) { return Json::array({Json::parse(bodies)...}); };
  EXPECT_EQ(Json::parse(Get("/board/global")), rows(Body(Id(2), "juara", INT_MAX), Body(me, odd, 5),
                                                    Body(Id(1), "enam belas huruf", 5)));
  EXPECT_EQ(Json::parse(Get("/board/6")), rows(Body(me, "wilayah", 1)));
  EXPECT_EQ(Get("/board/0"), "[]");
}

TEST_F(WebServerTest, ListsAndKeepsOnlyTheBestUpToTheCap) {
  const std::pair<std::string, int> caps[] = {{"global", 5000}, {"3", 1000}};
  for (Boards boards(folder.Path() / Boards::kFileName); const auto& [board, cap] : caps) {
    for (int n = 1; n <= cap + 1; ++n) boards.Put(board, {Id(n), "pemain", n});
  }
  Start();
  // Rows that no listing can show are not kept either.
  sql::Database file(folder.Path() / Boards::kFileName);
  for (const auto& [board, cap] : caps) {
    const Json rows = Json::parse(Get("/board/" + board));
    EXPECT_EQ(std::ssize(rows), cap);
    EXPECT_EQ(rows.back()["pangkat"], 2);
    auto count = file.Prepare("SELECT count(*), min(pangkat) FROM records WHERE board = ?");
    count.Bind({board});
    ASSERT_TRUE(count.Next());
    EXPECT_EQ(count.Column(0), sql::Database::Cell(int64_t{cap}));
    EXPECT_EQ(count.Column(1), sql::Database::Cell(int64_t{2}));
  }
}

TEST_F(WebServerTest, RefusesBadRecords) {
  Start();
  const std::string good = Body(Id(1), "a", 1);
  const std::string bodies[] = {"",
                                "[]",
                                "{}",
                                std::string(2000, '['),
                                good + "x",
                                good + '\0',
                                R"({"id":")" + Id(1) + "\",\"nama\":\"\xff\",\"pangkat\":1}",
                                Body(1, "a", 1),
                                Body(Id(1) + "0", "a", 1),
                                Body(std::string(36, 'a'), "a", 1),
                                Body(Id(1), nullptr, 1),
                                Body(Id(1), std::string(17, 'a'), 1),
                                Body(Id(1), std::string(15, 'a') + "😀", 1),
                                Body(Id(1), "a", 0),
                                Body(Id(1), "a", -1),
                                Body(Id(1), "a", 1.5),
                                Body(Id(1), "a", "1"),
                                Body(Id(1), "a", true),
                                Body(Id(1), "a", (int64_t{1} << 32) + 1)};
  for (const std::string& body : bodies) EXPECT_EQ(Post("/board/global", body), 400) << body;
  EXPECT_EQ(Post("/board/7", good), 404);
  EXPECT_EQ(Post("/version", good), 405);
  EXPECT_EQ(Get("/board/global"), "[]");
}

TEST_F(WebServerTest, RefusesAnOversizedRequestHoweverItComes) {
  Start();
  const std::string padded = Body(Id(1), "a", 1) + std::string(1 << 20, ' ');
  client->set_compress(true);
  EXPECT_EQ(Post("/board/0", padded), 413);

  const std::string head = "POST /board/0 HTTP/1.1\r\n";
  const std::string chunked = fmt::format(
      "{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", head, padded.size(), padded);
  EXPECT_EQ(RawClient(server->Port(), chunked).Status(), "413");
  EXPECT_EQ(RawClient(server->Port(), head + "Endless: " + padded).Status(), "400");
  EXPECT_EQ(Get("/board/0"), "[]");
}

// What the body's length claims is judged before any of it is awaited, and the client is cut off
// at once rather than at the deadline.
TEST_F(WebServerTest, ABodyClaimedTooLongOrBadlyIsRefusedAndCutAtOnce) {
  Start();
  const std::pair<const char*, const char*> claims[] = {
      {"Content-Length: 1000000000000", "413"},
      {"Content-Length: 2049", "413"},
      {"Content-Length: 99999999999999999999999", "400"},
      {"Content-Length: 1e12", "400"},
      {"Content-Length: -1", "400"},
      {"Content-Length: 100\r\nContent-Length: 100", "400"},
  };
  for (const auto& [claim, status] : claims) {
    const RawClient liar(
        server->Port(),
        fmt::format("POST /board/0 HTTP/1.1\r\n{}\r\n\r\n{}", claim, std::string(100, '{')),
        "127.0.0.2");
    EXPECT_EQ(liar.Status(), status) << claim;
    EXPECT_TRUE(liar.ClosedWithin(std::chrono::seconds(3))) << claim;
  }
  EXPECT_EQ(Get("/board/0"), "[]");
}

TEST_F(WebServerTest, ACrowdOfStalledClientsKeepsNobodyOutAndDoesNotDelayTheEnd) {
  Start();
  std::list<RawClient> crowd;
  for (int i = 0; i < 300; ++i) {
    const std::string from = fmt::format("127.0.0.{}", 2 + i % 10);
    crowd.emplace_back(server->Port(), "POST /board/0 HTTP/1.1\r\n", from.c_str());
  }
  EXPECT_EQ(Post("/board/0", Body(Id(1), "a", 1)), 200);
  server.reset();
}

TEST_F(WebServerTest, AcknowledgedPostsSurviveAKill) {
  const int acknowledged = support::KillMidway(20, [this](int n) {
    if (!server) Start();
    if (Post("/board/1", Body(Id(n), "a", n)) != 200) throw std::runtime_error("refused");
  });
  ASSERT_GE(acknowledged, 20);
  Start();
  EXPECT_GE(std::ssize(Json::parse(Get("/board/1"))), acknowledged);
}

TEST_F(WebServerTest, TheVersionPageSatisfiesBothChecks) {
  Start();
  constexpr const char* kVersion = R"(\d+(\.\d+)+)";
  const std::string page = Get("/version");
  EXPECT_EQ(engine::FirstMatch(page, kVersion), "2.3.1");
  EXPECT_EQ(engine::FirstMatch(engine::FirstMatch(page, "<title>(.*?)</title>", 1), kVersion),
            "2.3.1");
}

TEST_F(WebServerTest, ATakenPortOrADamagedFileStopsTheStart) {
  Start();
  const support::TempFolder other;
  EXPECT_THROW(WebServer({.port = server->Port(), .dataFolder = other.Path()}), std::runtime_error);
  other.Write(Boards::kFileName, "not a database");
  EXPECT_THROW(WebServer({.dataFolder = other.Path()}), std::runtime_error);
}

}  // namespace
}  // namespace server
