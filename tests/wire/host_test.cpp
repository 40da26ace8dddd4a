#include "wire/host.h"

#include <enet/enet.h>

#include "support/room_fixture.h"

namespace {

// A host, and a bare ENet peer whose insides the tests bend to send what no `Host` would.
class HostTest : public testing::Test, public wire::Host::Listener {
 protected:
  HostTest() {
    const wire::Address address = *wire::Resolve("127.0.0.1", host->Port());
    const ENetAddress remote{address.ip, address.port};
    peer = enet_host_connect(bare.get(), &remote, 2, 0);
    Until([&] { return connected; });
  }

  void Send(uint8_t channel, size_t size, uint32_t flags) {
    enet_peer_send(peer, channel, enet_packet_create(wire::Bytes(size).data(), size, flags));
  }

  void Until(const std::function<bool()>& done) {
    const auto step = [&] {
      ENetEvent event;
      enet_host_service(bare.get(), &event, 0);
      host->Service(*this);
    };
    EXPECT_TRUE(support::RunUntil(step, done));
  }

  void OnConnected(wire::PeerId) override { connected = true; }
  void OnPacket(wire::PeerId, wire::ByteView packet) override { sizes.push_back(packet.size()); }
  void OnLost(wire::PeerId, wire::DisconnectCause cause) override { end = cause; }

  static constexpr std::chrono::milliseconds kPatience{400};

  std::unique_ptr<wire::Host> host =
      wire::Host::Listen(*wire::Resolve("127.0.0.1", 0), 1, {}, kPatience);
  std::unique_ptr<ENetHost, void (*)(ENetHost*)> bare{enet_host_create(nullptr, 1, 2, 0, 0),
                                                      enet_host_destroy};
  ENetPeer* peer;
  bool connected = false;
  std::vector<size_t> sizes;
  std::optional<wire::DisconnectCause> end;
};

TEST_F(HostTest, TakesTheLargestPacket) {
  Send(0, wire::kMaxPacket, ENET_PACKET_FLAG_RELIABLE);
  Until([&] { return !sizes.empty(); });
  EXPECT_EQ(sizes, std::vector<size_t>{wire::kMaxPacket});
}

TEST_F(HostTest, IgnoresAPacketInCountlessFragments) {
  const uint32_t mtu = std::exchange(peer->mtu, 32);
  Send(0, 1000, ENET_PACKET_FLAG_RELIABLE);
  peer->mtu = mtu;
  enet_host_flush(bare.get());
  Send(1, 1, ENET_PACKET_FLAG_RELIABLE);
  Until([&] { return !sizes.empty(); });
  EXPECT_EQ(sizes, std::vector<size_t>{1});
}

TEST_F(HostTest, DropsAPeerThatPilesUpPacketsBehindOneItNeverSends) {
  ++peer->channels[0].outgoingReliableSequenceNumber;
  for (int i = 0; i < 5000; ++i) Send(0, 1, ENET_PACKET_FLAG_RELIABLE);
  Until([&] { return end.has_value(); });
  EXPECT_EQ(end, wire::DisconnectCause::Backlog);
}

// As on a link that loses one datagram after another on the way to the peer: what the host sends
// is never acknowledged, while the peer goes on sending, if only to keep the connection alive.
TEST_F(HostTest, KeepsAPeerWhileItIsHeardAndDropsItOnceItFallsSilent) {
  const uint8_t call = 1;
  host->Queue(0, wire::Channel::Reliable, {&call, 1});
  host->Flush();
  // Reading nothing, the peer acknowledges nothing.
  const auto until = std::chrono::steady_clock::now() + 4 * kPatience;
  while (std::chrono::steady_clock::now() < until && !end) {
    enet_peer_ping(peer);
    enet_host_flush(bare.get());
    host->Service(*this);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(end, std::nullopt);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(support::RunUntil([&] { host->Service(*this); }, [&] { return end.has_value(); }));
  EXPECT_EQ(end, wire::DisconnectCause::TimedOut);
  EXPECT_GT(std::chrono::steady_clock::now() - start, kPatience / 2);
}

}  // namespace
