#include "server/rooms/room_server.h"

#include "support/room_fixture.h"

namespace {

using support::Visitor;
using RoomServerTest = support::RoomFixture;

TEST_F(RoomServerTest, SendsTheWholeListOnEveryChangeToItsOwnApplicationOnly) {
  Visitor& watcher = Connected("watcher");
  Visitor& stranger = Connected("stranger", 0, "other");
  const auto shows = [&](std::string list) {
    EXPECT_TRUE(Until([&] { return watcher.list == list; })) << watcher.list.value_or("no list");
  };
  watcher.JoinLobby();
  stranger.JoinLobby();
  shows("");

  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  Visitor& cici = Connected("cici");
  cici.CreateRoom("pantai", 2);
  shows("[arena 2/4][pantai 1/2]");
  budi.Disconnect();
  shows("[arena 1/4][pantai 1/2]");
  ani.CloseAndHideRoom();
  shows("[pantai 1/2]");
  watcher.list.reset();
  watcher.JoinLobby();
  shows("[pantai 1/2]");
  cici.LeaveRoom();
  shows("");

  stranger.JoinRoom("arena");
  Await(stranger, "refused: Room tidak ditemukan");
  EXPECT_EQ(stranger.list, "");
}

TEST_F(RoomServerTest, SaysWhyARoomCannotBeEntered) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  ani.CloseAndHideRoom();
  EXPECT_TRUE(Until([&] { return !budi.Room()->open; }));
  Visitor& loner = Connected("loner");
  loner.CreateRoom("solo", 1);
  Await(loner, "joined");

  Visitor& cici = Connected("cici");
  const std::string bad = "refused: Nama atau ukuran room tidak sah";
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { cici.JoinRoom("arena"); }, "refused: Room sudah ditutup"},
      {[&] { cici.JoinRoom("solo"); }, "refused: Room sudah penuh"},
      {[&] { cici.JoinRandomRoom(); }, "no random"},
      {[&] { cici.CreateRoom("solo", 2); }, "refused: Nama room sudah dipakai"},
      {[&] { cici.CreateRoom("", 2); }, bad},
      {[&] { cici.CreateRoom("crowd", 258); }, bad},
      {[&] { cici.CreateRoom(std::string(wire::kMaxName + 1, 'x'), 2); }, bad},
      {[&] { cici.CreateRoom("pantai", 2); }, "joined"},
  };
  for (const auto& [request, answer] : cases) {
    cici.heard.clear();
    request();
    Await(cici, answer);
  }

  Visitor& dodi = Connected("dodi");
  dodi.JoinRandomRoom();
  Await(cici, "dodi: entered");
  EXPECT_EQ(cici.Room()->playerCount, 2);
}

TEST_F(RoomServerTest, KeepsForLateJoinersWhatBelongsToThoseStillThere) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  for (Visitor& visitor : visitors) {
    visitor.SetProperty("team", 1);
    visitor.SetProperty("team", visitor.Nickname());
    visitor.Say("before", true);
    visitor.SendSpawn("fighter", {});
    visitor.Say("passing");
    visitor.Say("after", true);
  }
  Await(budi, "ani: after");
  budi.LeaveRoom();
  Await(ani, "budi: left");
  EXPECT_EQ(*ani.leaver.Find("team"), wire::Value("budi"));

  Visitor& cici = Connected("cici");
  cici.JoinRoom("arena");
  Await(cici, "joined");
  EXPECT_EQ(cici.heard, (Lines{"joined", "ani: before", "ani: spawned fighter", "ani: after"}));
  EXPECT_EQ(*cici.Players()[0].Find("team"), wire::Value("ani"));
  EXPECT_LT(ani.LocalId(), cici.LocalId());
}

TEST_F(RoomServerTest, ABufferedCallRepeatedWithoutEndLosesOnlyItsOldestRepeats) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  ani.Say("first", true);
  for (int i = 0; i < 2000; ++i) ani.Say("again", true);
  ani.Say("done");
  Await(budi, "ani: done");

  Visitor& cici = Connected("cici");
  cici.JoinRoom("arena");
  Await(cici, "ani: first");
  EXPECT_LT(cici.heard.size(), 1000u);
}

TEST_F(RoomServerTest, DropsAFlooderWhileItsNeighboursPlayOn) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  Visitor& flooder = Seated("flooder");
  EXPECT_TRUE(Until([&] {
    for (int i = 0; i < 200; ++i) flooder.Say("spam");
    return !flooder.IsConnected();
  }));
  Await(flooder, "end: Terlalu banyak pesan");
  Await(budi, "flooder: left");
  ani.Say("still here");
  Await(budi, "ani: still here");
}

TEST_F(RoomServerTest, RefusesAPortThatIsTaken) {
  EXPECT_THROW(server::RoomServer({.port = server->Port()}), std::runtime_error);
}

}  // namespace
