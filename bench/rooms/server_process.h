#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>

#include "support/temp_folder.h"

namespace bench {

// The real `server` program, found beside this one, on a free loopback port.
class ServerProcess {
 public:
  ServerProcess();
  ~ServerProcess();

  uint16_t Port() const { return port_; }
  clockid_t CpuClock() const;
  double PeakMegabytes() const;

 private:
  support::TempFolder data_;
  pid_t pid_ = 0;
  uint16_t port_ = 0;
};

}  // namespace bench
