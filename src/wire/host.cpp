#include "wire/host.h"

#include <enet/enet.h>

#include <cstring>

namespace wire {
namespace {

constexpr size_t kChannels = 2;
constexpr size_t kMaxWaitingBytes = 8 * kMaxPacket;
constexpr size_t kMaxQueuedCommands = 4096;
constexpr size_t kMaxFragments = 2 * kMaxPacket / ENET_PROTOCOL_MINIMUM_MTU;
constexpr int kServerSocketBuffer = 4 << 20;
constexpr uint32_t kCheckEveryMs = 100;

// ENet reads at most this many datagrams in one round. The rounds are limited too, so that a
// flood cannot keep `Service` from returning.
constexpr uint32_t kDatagramsPerRound = 256;
constexpr int kMaxRounds = 16;

// The doorman of the host whose `Service` is running on this thread, if it listens.
thread_local Doorman* tDoorman = nullptr;

// ENet allocates for whatever fragment count a sender claims, outside its own limits.
bool ClaimsTooManyFragments(const ENetHost* host) {
  ByteView rest(host->receivedData, host->receivedDataLength);
  const auto skip = [&rest](size_t count) { rest = rest.subspan(std::min(count, rest.size())); };
  if (rest.empty()) return false;
  const bool timed = rest[0] << 8 & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
  skip(timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime));

  while (!rest.empty()) {
    const uint8_t kind = rest[0] & ENET_PROTOCOL_COMMAND_MASK;
    const size_t size = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(kind) : 0;
    if (size == 0 || size > rest.size()) break;
    ENetProtocol command{};
    std::memcpy(&command, rest.data(), size);
    skip(size);
    switch (kind) {
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: skip(ntohs(command.sendReliable.dataLength)); break;
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        skip(ntohs(command.sendUnreliable.dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        skip(ntohs(command.sendUnsequenced.dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        if (ntohl(command.sendFragment.fragmentCount) > kMaxFragments) return true;
        skip(ntohs(command.sendFragment.dataLength));
        break;
    }
  }
  return false;
}

// Throws away, before ENet sees them, what it must not act on.
int Screen(ENetHost* host, ENetEvent*) {
  return ClaimsTooManyFragments(host) || (tDoorman && !tDoorman->Admits(*host));
}

// ENet limits neither what waits for a slow reader nor the number of empty packets out of order.
size_t QueuedCommands(ENetPeer& peer) {
  size_t count =
      enet_list_size(&peer.outgoingCommands) + enet_list_size(&peer.sentReliableCommands);
  for (ENetChannel& channel : std::span(peer.channels, peer.channelCount)) {
    count += enet_list_size(&channel.incomingReliableCommands) +
             enet_list_size(&channel.incomingUnreliableCommands);
  }
  return count;
}

// ENet reports its own time-outs as 0, which is `TimedOut`.
DisconnectCause CauseFrom(uint32_t data) {
  return data <= static_cast<uint32_t>(DisconnectCause::Last) ? static_cast<DisconnectCause>(data)
                                                              : DisconnectCause::BadMessage;
}

void Report(const ENetEvent& event, Host::Listener& listener) {
  const PeerId peer = event.peer->incomingPeerID;
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    // Uneven round trips, which frames cause, would otherwise make ENet thin out the stream.
    event.peer->packetThrottleDeceleration = 0;
    listener.OnConnected(peer);
  } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
    listener.OnLost(peer, CauseFrom(event.data));
  } else {
    listener.OnPacket(peer, {event.packet->data, event.packet->dataLength});
    enet_packet_destroy(event.packet);
  }
}

}  // namespace

std::optional<Address> Resolve(const std::string& host, uint16_t port) {
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
  return Address{address.host, port};
}

std::unique_ptr<Host> Host::Listen(Address address, size_t peers, Admission admission,
                                   std::chrono::milliseconds patience) {
  const ENetAddress local{address.ip, address.port};
  ENetHost* host = enet_host_create(&local, peers, kChannels, 0, 0);
  if (!host) return nullptr;
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBuffer);
  return std::unique_ptr<Host>(
      new Host(host, DisconnectCause::ServerClosed, patience, Doorman(admission)));
}

std::unique_ptr<Host> Host::Dial(Address server, std::chrono::milliseconds patience,
                                 Address local) {
  const ENetAddress from{local.ip, local.port};
  ENetHost* host = enet_host_create(local.ip ? &from : nullptr, 1, kChannels, 0, 0);
  if (!host) return nullptr;
  // No one else may connect to a client, not even once its own connection has ended.
  host->duplicatePeers = 0;
  const ENetAddress remote{server.ip, server.port};
  enet_host_connect(host, &remote, kChannels, 0);
  return std::unique_ptr<Host>(new Host(host, DisconnectCause::ByClient, patience));
}

Host::Host(ENetHost* host, DisconnectCause farewell, std::chrono::milliseconds patience,
           std::optional<Doorman> doorman)
    : host_(host),
      farewell_(farewell),
      patience_(patience),
      doorman_(std::move(doorman)),
      outboxes_(host->peerCount),
      heard_(host->peerCount) {
  host->maximumPacketSize = kMaxPacket;
  host->maximumWaitingData = kMaxWaitingBytes;
  host->intercept = Screen;
}

Host::~Host() {
  for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) {
    enet_peer_disconnect_now(&peer, static_cast<uint32_t>(farewell_));
  }
  enet_host_destroy(host_);
}

uint16_t Host::Port() const { return host_->address.port; }

void Host::Service(Listener& listener) {
  tDoorman = doorman_ ? &*doorman_ : nullptr;
  for (int round = 0; round < kMaxRounds; ++round) {
    const uint32_t receivedBefore = host_->totalReceivedPackets;
    ENetEvent event;
    const int result = enet_host_service(host_, &event, 0);
    // An oversized datagram, which is an error, and a change of connection both end a round early.
    const bool cutShort = result < 0 || (result > 0 && event.type != ENET_EVENT_TYPE_RECEIVE);
    for (bool more = result > 0; more; more = enet_host_check_events(host_, &event) > 0) {
      // A newcomer must not get what was queued for the last holder of its id.
      const PeerId peer = event.peer->incomingPeerID;
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        outboxes_[peer] = {};
        heard_[peer] = {0, host_->serviceTime};
      }
      Report(event, listener);
    }
    if (!cutShort && host_->totalReceivedPackets - receivedBefore < kDatagramsPerRound) break;
  }
  tDoorman = nullptr;
  if (host_->serviceTime - checkedAt_ < kCheckEveryMs) return;
  DropSilentAndClogged(listener);
  if (doorman_) doorman_->Sweep(*host_);
}

// ENet's own time-out is only looked at between ever longer retries, so it can be seconds late.
// A peer is silent when nothing at all has come from it for a while. Its acknowledgements alone
// can stay away for seconds on a link that loses a few datagrams in a row, since ENet waits twice
// as long before each retry, while the peer goes on sending.
void Host::DropSilentAndClogged(Listener& listener) {
  checkedAt_ = host_->serviceTime;
  for (PeerId id = 0; id < host_->peerCount; ++id) {
    ENetPeer& peer = host_->peers[id];
    if (peer.state != ENET_PEER_STATE_CONNECTED) continue;
    // ENet counts what arrives from a peer, and starts the count again every second.
    Heard& heard = heard_[id];
    if (peer.incomingDataTotal != 0 && peer.incomingDataTotal != heard.bytes) {
      heard = {peer.incomingDataTotal, checkedAt_};
    }
    const auto silence = static_cast<int32_t>(checkedAt_ - heard.at);
    const bool silent = silence > patience_.count();
    if (!silent && QueuedCommands(peer) <= kMaxQueuedCommands) continue;
    const DisconnectCause cause = silent ? DisconnectCause::TimedOut : DisconnectCause::Backlog;
    enet_peer_disconnect_now(&peer, static_cast<uint32_t>(cause));
    listener.OnLost(id, cause);
  }
}

void Host::Queue(PeerId peer, Channel channel, ByteView message) {
  Bytes& packet = outboxes_[peer][static_cast<size_t>(channel)];
  if (packet.empty()) waiting_.push_back(peer);
  if (packet.size() + message.size() > kMaxPacket) Send(peer, channel);
  packet.insert(packet.end(), message.begin(), message.end());
}

void Host::Flush() {
  if (waiting_.empty()) return;
  for (const PeerId peer : waiting_) {
    Send(peer, Channel::Reliable);
    Send(peer, Channel::Stream);
  }
  waiting_.clear();
  enet_host_flush(host_);
}

void Host::Send(PeerId peer, Channel channel) {
  Bytes& bytes = outboxes_[peer][static_cast<size_t>(channel)];
  if (bytes.empty()) return;
  ENetPacket* packet = enet_packet_create(
      bytes.data(), bytes.size(), channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (packet && enet_peer_send(&host_->peers[peer], static_cast<uint8_t>(channel), packet) != 0) {
    enet_packet_destroy(packet);
  }
  bytes.clear();
}

void Host::Drop(PeerId peer, DisconnectCause cause) {
  enet_peer_disconnect(&host_->peers[peer], static_cast<uint32_t>(cause));
}

}  // namespace wire
