#include "support/lossy_relay.h"
#include "support/room_fixture.h"
#include "support/wire_samples.h"

namespace {

using support::Packet;
using support::Visitor;
using wire::DisconnectCause;
using HostilePeerTest = support::RoomFixture;

// Sends whatever it is given to each peer that it meets, and notes how the last one parted.
struct Rogue final : wire::Host::Listener {
  Rogue(std::unique_ptr<wire::Host> host, wire::Bytes packet)
      : host(std::move(host)), packet(std::move(packet)) {}
  Rogue(uint16_t serverPort, wire::Bytes packet)
      : Rogue(wire::Host::Dial(*wire::Resolve("127.0.0.1", serverPort)), std::move(packet)) {}

  void Step() {
    host->Service(*this);
    host->Flush();
  }

  void OnConnected(wire::PeerId peer) override {
    host->Queue(peer, wire::Channel::Reliable, packet);
  }
  void OnPacket(wire::PeerId, wire::ByteView) override { answered = true; }
  void OnLost(wire::PeerId, DisconnectCause cause) override { end = cause; }

  std::unique_ptr<wire::Host> host;
  wire::Bytes packet;
  bool answered = false;
  std::optional<DisconnectCause> end;
};

TEST_F(HostilePeerTest, TheServerDropsWhoeverBreaksTheProtocol) {
  const wire::Hello hello;
  const wire::EnterRoom create{.name = "room", .maxPlayers = 2};
  const auto inRoom = [&](size_t count, std::function<wire::Request(uint16_t)> nth) {
    std::vector<wire::Request> requests{hello, create};
    for (size_t i = 1; i <= count; ++i) requests.push_back(nth(i));
    return Packet(requests);
  };
  const std::pair<wire::Bytes, DisconnectCause> cases[] = {
      {{0xFF}, DisconnectCause::BadMessage},
      {Packet<wire::Request>({wire::Hello{wire::kVersion + 1}}), DisconnectCause::WrongVersion},
      {Packet<wire::Request>({create}), DisconnectCause::WrongVersion},
      {Packet<wire::Request>({hello, hello}), DisconnectCause::BadMessage},
      {Packet<wire::Request>({hello, create, create}), DisconnectCause::BadMessage},
      {inRoom(wire::kMaxSpawns + 1, [](uint16_t i) { return wire::Spawn{i}; }),
       DisconnectCause::BadMessage},
      {inRoom(wire::kMaxProperties + 1,
              [](uint16_t i) { return wire::Property{std::to_string(i)}; }),
       DisconnectCause::BadMessage},
      {inRoom(2000,
              [](uint16_t i) {
                return wire::Call{{0, i}, "hoard", {}, true};
              }),
       DisconnectCause::BadMessage},
  };
  for (const auto& [packet, cause] : cases) {
    Rogue rogue(server->Port(), packet);
    EXPECT_TRUE(support::RunUntil([&] { rogue.Step(); }, [&] { return rogue.end.has_value(); }));
    EXPECT_EQ(rogue.end, cause) << "packet of " << packet.size();
  }
}

TEST_F(HostilePeerTest, TheServerDropsWhoeverNeverSaysHello) {
  server.emplace(
      server::RoomServerOptions{.admission = {.handshake = std::chrono::milliseconds(200)}});
  Rogue rogue(server->Port(), {});
  EXPECT_TRUE(support::RunUntil([&] { rogue.Step(); }, [&] { return rogue.end.has_value(); }));
}

TEST_F(HostilePeerTest, AMatchGoesOnAmidFuzzedRequestsAndDatagrams) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  const support::LossyRelay mangler(server->Port(), {.damage = 0.3});
  const support::UdpSocket noise;
  const wire::Bytes sample = Packet(support::SampleRequests());
  std::mt19937 random(1);
  std::list<Rogue> rogues;
  for (int round = 0; round < 300; ++round) {
    rogues.emplace_back(round % 2 ? mangler.Port() : server->Port(),
                        support::Mutated(sample, random));
    if (rogues.size() > 50) rogues.pop_front();
    for (Rogue& rogue : rogues) rogue.Step();
    wire::Bytes junk(random() % 5000);
    std::ranges::generate(junk, std::ref(random));
    noise.Send(server->Port(), junk);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ani.Say("still here");
  Await(budi, "ani: still here");
}

TEST_F(HostilePeerTest, AClientOutlivesAFuzzingServer) {
  Rogue rogue(wire::Host::Listen(*wire::Resolve("127.0.0.1", 0), 8),
              Packet<wire::Event>({wire::Welcome{}}));
  Visitor& ani = Dial("ani", rogue.host->Port());
  const auto frame = [&] {
    rogue.Step();
    ani.Poll();
    ani.Flush();
  };
  ASSERT_TRUE(support::RunUntil(frame, [&] { return ani.IsConnected(); }));

  const wire::Bytes sample = Packet(support::SampleEvents());
  std::mt19937 random(1);
  for (int round = 0; round < 5000 && ani.IsConnected(); ++round) {
    const wire::Bytes packet = support::Mutated(sample, random);
    if (!wire::DecodeEvents(packet)) continue;
    ani.InRoom() ? ani.LeaveRoom() : ani.JoinRoom("room");
    ani.Say("hello");
    rogue.host->Queue(0, wire::Channel::Reliable, packet);
    frame();
  }
  rogue.host->Queue(0, wire::Channel::Reliable, wire::Bytes{0xFF});
  EXPECT_TRUE(support::RunUntil(frame, [&] { return ani.Heard("end: Pesan tidak sah"); }));
}

}  // namespace
