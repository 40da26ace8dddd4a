#pragma once

#include <cstdint>
#include <ctime>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace bench {

// The real `server` program, found beside this one, on a free loopback port.
class ServerProcess {
 public:
  ServerProcess();

  uint16_t Port() const { return port_; }
  clockid_t CpuClock() const;
  double PeakMegabytes() const;

 private:
  support::TempFolder data_;
  support::ChildProcess process_;
  uint16_t port_ = 0;
};

}  // namespace bench
