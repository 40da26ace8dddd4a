#pragma once

#include <enet/enet.h>

#include <cstring>
#include <deque>
#include <functional>
#include <set>

#include "support/udp_socket.h"
#include "wire/host.h"

namespace support {

// A real ENet connect, as the first datagram of a client, under an id of the caller's choosing.
inline std::vector<uint8_t> ConnectDatagram(uint32_t connectId) {
  ENetProtocolHeader header{.peerID = htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} |
                                            int{ENET_PROTOCOL_HEADER_FLAG_SENT_TIME}),
                            .sentTime = 0};
  ENetProtocolConnect connect{};
  connect.header = {
      int{ENET_PROTOCOL_COMMAND_CONNECT} | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0xFF,
      htons(1)};
  connect.mtu = htonl(1392);
  connect.windowSize = htonl(32768);
  connect.channelCount = htonl(2);
  connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
  connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
  connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
  connect.connectID = connectId;
  std::vector<uint8_t> datagram(sizeof header + sizeof connect);
  std::memcpy(datagram.data(), &header, sizeof header);
  std::memcpy(datagram.data() + sizeof header, &connect, sizeof connect);
  return datagram;
}

// Connects that are sent and never acknowledged, from several ports of one loopback address.
class HalfOpenFlood {
 public:
  HalfOpenFlood(const char* from, size_t ports) {
    for (size_t i = 0; i < ports; ++i) sockets_.emplace_back(from);
  }

  void Send(uint16_t serverPort, size_t connects) {
    for (size_t i = 0; i < connects; ++i) {
      sockets_[i % sockets_.size()].Send(serverPort, ConnectDatagram(++lastId_));
    }
  }

  // The ids of the connects that the server has answered so far.
  const std::set<uint32_t>& Answered() {
    for (const UdpSocket& socket : sockets_) {
      while (const auto datagram = socket.Receive()) Note(datagram->bytes);
    }
    return answered_;
  }

 private:
  void Note(std::span<const uint8_t> datagram) {
    if (datagram.size() < 2) return;
    const bool timed = datagram[0] << 8 & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    size_t at = timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
      const uint8_t kind = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
      const size_t size = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(kind) : 0;
      if (size == 0 || at + size > datagram.size()) return;
      if (kind == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
        ENetProtocolVerifyConnect verify;
        std::memcpy(&verify, datagram.data() + at, sizeof verify);
        answered_.insert(verify.connectID);
      }
      at += size;
    }
  }

  std::deque<UdpSocket> sockets_;
  uint32_t lastId_ = 0x5EED0000;
  std::set<uint32_t> answered_;
};

// A bare client from any loopback address, which says hello once it is connected and then asks
// for what it is given.
struct Caller final : wire::Host::Listener {
  using Reaction = std::function<void(Caller&, const wire::Event&)>;

  Caller(const char* from, uint16_t port, std::string application,
         std::vector<wire::Request> then = {}, Reaction react = {})
      : host(wire::Host::Dial(*wire::Resolve("127.0.0.1", port), wire::kPatience,
                              *wire::Resolve(from, 0))),
        then(std::move(then)),
        react(std::move(react)) {
    this->then.insert(this->then.begin(), wire::Hello{.application = std::move(application)});
  }

  void Step() {
    host->Service(*this);
    host->Flush();
  }
  void Ask(const wire::Request& request) {
    host->Queue(0, wire::Channel::Reliable, wire::EncodeRequest(request));
  }

  void OnConnected(wire::PeerId) override {
    connected = true;
    for (const wire::Request& request : then) Ask(request);
  }
  void OnPacket(wire::PeerId, wire::ByteView packet) override {
    bytes += packet.size();
    for (const wire::Event& event :
         wire::DecodeEvents(packet).value_or(std::vector<wire::Event>{})) {
      welcomed |= std::holds_alternative<wire::Welcome>(event);
      if (react) react(*this, event);
    }
  }
  void OnLost(wire::PeerId, wire::DisconnectCause cause) override { end = cause; }

  bool Holds() const { return connected && !end; }
  bool Ended() const { return end.has_value(); }

  std::unique_ptr<wire::Host> host;
  std::vector<wire::Request> then;
  Reaction react;
  bool connected = false;
  bool welcomed = false;
  size_t bytes = 0;  // received
  std::optional<wire::DisconnectCause> end;
};

}  // namespace support
