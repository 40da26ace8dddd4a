/*
 * Relays UDP datagrams between clients and one server on its own thread. Pump collects what has
 * arrived, Carry drops, damages or queues it, and Pump then sends what is due.
 */
#include "support/lossy_relay.h"

namespace support {

using Clock = std::chrono::steady_clock;

LossyRelay::LossyRelay(uint16_t serverPort, LinkQuality quality)
    : serverPort_(serverPort), quality_(quality), thread_([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
          Pump();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }) {}

void LossyRelay::Pump() {
  while (auto datagram = front_.Receive()) {
    // A port seen for the first time gets a socket of its own here, so the server's replies can be
    // told apart by client.
    Carry(backs_[datagram->fromPort], serverPort_, std::move(datagram->bytes));
  }
  for (const auto& [clientPort, back] : backs_) {
    while (auto datagram = back.Receive()) Carry(front_, clientPort, std::move(datagram->bytes));
  }
  // All parcels wait equally long, so the queue is in order of `due` and the front is enough to
  // check.
  for (; !underway_.empty() && underway_.front().due <= Clock::now(); underway_.pop_front()) {
    const Parcel& parcel = underway_.front();
    parcel.via->Send(parcel.toPort, parcel.bytes);
  }
}

void LossyRelay::Carry(const UdpSocket& via, uint16_t toPort, std::vector<uint8_t> bytes) {
  const auto chance = [this](double share) { return std::bernoulli_distribution(share)(random_); };
  if (cut_ || bytes.empty() || chance(quality_.loss)) return;
  if (chance(quality_.damage)) {
    do bytes[random_() % bytes.size()] = random_();
    while (chance(0.5));
  }
  underway_.push_back({Clock::now() + quality_.delay, &via, toPort, std::move(bytes)});
}

}  // namespace support
