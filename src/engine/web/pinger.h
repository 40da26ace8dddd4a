#pragma once

#include <chrono>
#include <string_view>

#include "engine/core/service.h"
#include "engine/web/pending.h"

namespace engine {

// Its answer is the reply time in milliseconds, or negative when there was no reply.
using Ping = Pending<int>;

class Pinger : public Service {
 public:
  // `patience` is as in WebOptions.
  explicit Pinger(std::chrono::milliseconds patience = {}) : mailbox_(patience) {}

  // "host:port" asks whether that service accepts a TCP connection. A bare host is sent an ICMP
  // echo, or tried on the https port where the system forbids those.
  [[nodiscard]] Ping Send(std::string_view address);

  void Poll() override { mailbox_.Deliver(); }

 private:
  Mailbox<int> mailbox_;
};

}  // namespace engine
