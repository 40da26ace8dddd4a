#pragma once

#include <cstdint>
#include <ctime>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace support {

// The real `server` program, found beside this one, on a free loopback port.
class ServerProcess {
 public:
  // With the settings given besides the port and the data folder.
  explicit ServerProcess(std::vector<std::string> settings = {});

  uint16_t Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  clockid_t CpuClock() const;
  double PeakMegabytes() const;

 private:
  TempFolder data_;
  ChildProcess process_;
  uint16_t port_ = 0;
};

}  // namespace support
