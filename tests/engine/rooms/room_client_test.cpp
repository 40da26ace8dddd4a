/*
 * Drives room clients against a server, in some tests through a relay that delays, loses or cuts
 * traffic, and compares what each client heard and in what order. A Visitor records its callbacks
 * as lines of text. Connected and Seated bring one to a known state, and Await runs until a given
 * line is heard. Tests that need another server or patience set it before anyone dials.
 */
#include "engine/rooms/room_client.h"

#include "support/lossy_relay.h"
#include "support/room_fixture.h"

namespace {

using namespace std::chrono_literals;
using support::Visitor;
using RoomClientTest = support::RoomFixture;

TEST_F(RoomClientTest, GoesFromLobbyToRoomAndBackAndPlaysAgain) {
  Visitor& ani = Connected("ani");
  for (int round = 0; round < 2; ++round) {
    ani.JoinLobby();
    ani.CreateRoom("arena", 2);
    // Sent while the first request is still pending, it must have no effect: one "created" is
    // heard, and the room is "arena".
    ani.CreateRoom("a second press", 2);
    Await(ani, "joined");
    EXPECT_EQ(ani.Room()->name, "arena");
    // In the second round this shows that the team set in the first has not been carried over.
    EXPECT_TRUE(ani.Players()[0].properties.empty());
    ani.SetProperty("team", 1);
    ani.LeaveRoom();
    EXPECT_FALSE(ani.InRoom());
    Await(ani, "master");
    EXPECT_EQ(ani.TakeHeard(), (Lines{"lobby", "created", "joined", "left", "master"}));
  }
}

TEST_F(RoomClientTest, ReportsItsOwnDisconnectUnlessItConnectsAgainAtOnce) {
  Visitor& ani = Seated("ani");
  ani.Disconnect();
  // Connecting before the next poll replaces the report of the disconnect, so no "end" line is
  // heard.
  ani.Connect({"other", "localhost", server->Port()});
  Await(ani, "master");
  EXPECT_EQ(ani.TakeHeard(), (Lines{"left", "master"}));

  ani.Disconnect();
  ani.Disconnect();
  ani.JoinRoom("arena");
  // Outcomes are held back until Poll, even for a request refused on the spot, and two disconnects
  // give one report.
  EXPECT_TRUE(ani.heard.empty());
  ani.Poll();
  EXPECT_EQ(ani.heard, (Lines{"refused: Belum terhubung ke server", "end: Keluar dari server"}));
}

TEST_F(RoomClientTest, AListenerMayFailOverFromInsideItsCallback) {
  struct FailOver final : engine::RoomListener {
    void OnDisconnected(engine::DisconnectCause) override { retry(); }
    std::function<void()> retry;
  };
  server.emplace(server::RoomServerOptions{.maxUsers = 1});
  Connected("ani");
  Visitor& budi = Dial("budi");
  auto failOver = std::make_unique<FailOver>();
  failOver->retry = [&] { budi.Connect({"next", "127.0.0.1", server->Port()}); };
  budi.Listen(*failOver);
  // Listening twice must not make the retry run twice.
  budi.Listen(*failOver);
  Await(budi, "master");
  EXPECT_EQ(budi.heard, (Lines{"end: Server penuh", "master"}));

  // Destroying the listener is enough to unsubscribe it, so losing the server is reported without
  // a retry.
  failOver.reset();
  server.reset();
  Await(budi, "end: Server ditutup");
}

TEST_F(RoomClientTest, GivesUpOnAServerThatNeverAnswers) {
  patience = 200ms;
  const support::UdpSocket deaf;
  Await(Dial("ani", deaf.Port()), "end: Server tidak menjawab");
}

TEST_F(RoomClientTest, BothEndsNoticeACutLinkButNotAPauseBetweenFrames) {
  patience = 1500ms;
  server.emplace(server::RoomServerOptions{.patience = patience});
  support::LossyRelay relay(server->Port());
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi", relay.Port());
  relay.Cut();
  // Nobody polls for 1800 ms, longer than the patience of 1500 ms. Ani must survive that because
  // her link still works.
  std::this_thread::sleep_for(patience + 300ms);
  Await(ani, "budi: left");
  Await(budi, "end: Waktu koneksi habis");
  EXPECT_EQ(budi.heard, (Lines{"left", "end: Waktu koneksi habis"}));
  EXPECT_TRUE(ani.InRoom());
}

TEST_F(RoomClientTest, CallsOfOneFrameArriveTogetherAndInOrderOverABadLink) {
  const support::LossyRelay relay(server->Port(), {.delay = 20ms, .loss = 0.05});
  Visitor& ani = Seated("ani", relay.Port());
  Visitor& budi = Seated("budi", relay.Port());
  constexpr size_t kFrames = 100, kPerFrame = 3;
  EXPECT_TRUE(Until([&] {
    // Say is heard at once by its sender, so the size of heard numbers the messages from 0 to 299,
    // three to a pass.
    for (size_t i = 0; i < kPerFrame && ani.heard.size() < kFrames * kPerFrame; ++i) {
      ani.Say(std::to_string(ani.heard.size()));
    }
    // A count that is no multiple of three would mean that a frame's calls had arrived in pieces.
    EXPECT_EQ(budi.heard.size() % kPerFrame, 0u);
    return budi.heard.size() == kFrames * kPerFrame;
  }));
  EXPECT_EQ(budi.heard, ani.heard);
}

TEST_F(RoomClientTest, OrderedCallsMadeAtOneMomentReachEveryoneInOneOrder) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  for (Visitor& visitor : visitors) visitor.SendCall({.name = "mine", .ordered = true});
  EXPECT_TRUE(Until([&] { return ani.heard.size() == 2 && budi.heard.size() == 2; }));
  EXPECT_EQ(ani.heard, budi.heard);
}

TEST_F(RoomClientTest, KeepsWhatBreaksALimitToItselfAndStaysConnected) {
  Visitor& ani = Seated("ani");
  // The limit falls in the middle of the last letter.
  const std::string fits(wire::kMaxName - 1, 'b');
  // The last letter takes two bytes, which makes the name one byte too long. The whole letter
  // goes, not half of it.
  Visitor& budi = Seated(fits + "é");
  budi.SendCall({.name = "long", .arguments = {std::string(wire::kMaxText + 1, 'x')}});
  budi.SendCall({.name = "garbled", .arguments = {std::string("\xff")}});
  // Runs one past the limit on properties.
  for (size_t i = 0; i <= wire::kMaxProperties; ++i) budi.SetProperty(std::to_string(i), true);
  for (size_t i = 0; i < wire::kMaxSpawns; ++i) EXPECT_TRUE(budi.SendSpawn("box", {}));
  EXPECT_FALSE(budi.SendSpawn("box", {}));
  budi.Say("fine");
  Await(ani, fits + ": fine");
  // Only the allowed spawns and the final message reach Ani, so the overlong and garbled calls
  // never left Budi.
  EXPECT_EQ(ani.heard.size(), wire::kMaxSpawns + 1);
  EXPECT_EQ(budi.heard, Lines{fits + ": fine"});
}

}  // namespace
