#include "rooms/bare_relay.h"

#include <enet/enet.h>
#include <pthread.h>

#include <stdexcept>

namespace bench {

BareRelay::BareRelay(size_t groups, size_t groupSize) : groupSize_(groupSize) {
  const ENetAddress loopback{htonl(INADDR_LOOPBACK), 0};
  host_ = enet_host_create(&loopback, groups * groupSize, 2, 0, 0);
  if (!host_) throw std::runtime_error("no socket for the bare relay");
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
  thread_ = std::jthread([this](std::stop_token stop) {
    while (!stop.stop_requested()) {
      const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
      RelayBatch();
      std::this_thread::sleep_until(next);
    }
  });
}

BareRelay::~BareRelay() {
  thread_ = {};
  enet_host_destroy(host_);
}

uint16_t BareRelay::Port() const { return host_->address.port; }

clockid_t BareRelay::CpuClock() {
  clockid_t clock{};
  pthread_getcpuclockid(thread_.native_handle(), &clock);
  return clock;
}

void BareRelay::RelayBatch() {
  constexpr uint32_t kDatagramsPerRound = 256;
  for (bool unread = true; unread;) {
    unread = false;
    const uint32_t receivedBefore = host_->totalReceivedPackets;
    ENetEvent event;
    for (int more = enet_host_service(host_, &event, 0); more > 0;
         more = enet_host_check_events(host_, &event)) {
      if (event.type != ENET_EVENT_TYPE_RECEIVE) {
        unread = true;  // a change of connection ends the round early
        continue;
      }
      ENetPeer* group = host_->peers + event.peer->incomingPeerID / groupSize_ * groupSize_;
      for (ENetPeer* peer = group; peer != group + groupSize_; ++peer) {
        if (peer != event.peer) enet_peer_send(peer, 0, event.packet);
      }
      if (event.packet->referenceCount == 0) enet_packet_destroy(event.packet);
    }
    unread |= host_->totalReceivedPackets - receivedBefore >= kDatagramsPerRound;
  }
  enet_host_flush(host_);
}

}  // namespace bench
