/*
 * Decides whether a datagram that asks for a connection may reach ENet, and later takes back peers
 * whose handshake stalls. Admits counts what the sender's address already holds in the host's peer
 * table and only then spends from its budget. Sweep remembers one knock for each peer slot and has
 * to be called repeatedly, since first sight of a half-open peer only starts its clock.
 */
#include "wire/admission.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

namespace wire {
namespace {

constexpr double kBurstSeconds = 4;

// The connect id of a datagram that asks for a new connection. ENet reads only the first
// command of such a datagram as a connect.
std::optional<uint32_t> ConnectIn(const ENetHost& host) {
  const size_t length = host.receivedDataLength;
  // The sent time is optional, so a header may be the two-byte peer id alone.
  if (length < offsetof(ENetProtocolHeader, sentTime)) return std::nullopt;
  ENetProtocolHeader header{};
  std::memcpy(&header, host.receivedData, std::min(length, sizeof header));
  const uint16_t flags = ntohs(header.peerID);
  const uint16_t peerId =
      flags & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return std::nullopt;
  const size_t start = flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME
                           ? sizeof(ENetProtocolHeader)
                           : offsetof(ENetProtocolHeader, sentTime);
  ENetProtocolConnect connect{};
  if (length < start + sizeof connect) return std::nullopt;
  std::memcpy(&connect, host.receivedData + start, sizeof connect);
  if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) {
    return std::nullopt;
  }
  return uint32_t{connect.connectID};
}

// Relies on the order of ENet's states, where these lie between connecting and connected.
bool HalfOpen(const ENetPeer& peer) {
  return peer.state >= ENET_PEER_STATE_ACKNOWLEDGING_CONNECT &&
         peer.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

// Signed, so a wrapped clock still works (0xFFFFFFF0 to 0x10 is 32), and a start that `now | 1`
// put a millisecond ahead gives -1, not a huge wait.
int32_t Since(uint32_t then, uint32_t now) { return static_cast<int32_t>(now - then); }

}  // namespace

Doorman::Doorman(Admission rules)
    : rules_(rules), connects_(rules.connectsPerSecond * kBurstSeconds, rules.connectsPerSecond) {}

bool Doorman::Admits(const ENetHost& host) {
  const std::optional<uint32_t> connectId = ConnectIn(host);
  if (!connectId) return true;
  const ENetAddress& from = host.receivedAddress;
  size_t held = 0, halfOpen = 0;
  // Counted as ENet counts an address's peers.
  for (const ENetPeer& peer : std::span(host.peers, host.peerCount)) {
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_CONNECTING ||
        peer.address.host != from.host) {
      continue;
    }
    // A connect sent again, which ENet ignores by itself.
    if (peer.address.port == from.port && peer.connectID == *connectId) return true;
    ++held;
    halfOpen += HalfOpen(peer);
  }
  // Checked first, so that a refusal here costs the address none of its budget. By default the
  // 17th half-open connect is refused.
  if (held >= rules_.perAddress || halfOpen >= rules_.halfOpen) return false;
  return connects_.Take(from.host);
}

void Doorman::Sweep(ENetHost& host) {
  const uint32_t now = host.serviceTime;
  knocks_.resize(host.peerCount);
  for (size_t id = 0; id < host.peerCount; ++id) {
    ENetPeer& peer = host.peers[id];
    Knock& knock = knocks_[id];
    if (!HalfOpen(peer)) {
      knock = {};
    } else if (knock.since == 0 || knock.connectId != peer.connectID) {
      // Another connect id means that the slot changed hands between two sweeps, so the clock
      // restarts.
      knock = {peer.connectID, now | 1};  // never 0, which stands for no knock
    } else if (Since(knock.since, now) > rules_.handshake.count()) {
      enet_peer_reset(&peer);
      knock = {};
    }
  }
}

}  // namespace wire
