/*
 * Starts a server in a child process, learns its port from its first line of output, and measures
 * the process from outside.
 */
#include "support/server_process.h"

#include <fmt/format.h>

#include <fstream>

namespace support {

namespace {

std::vector<std::string> Arguments(std::vector<std::string> settings, const TempFolder& data) {
  // Port 0 lets the system choose a free one.
  settings.insert(settings.begin(), {"--port", "0", "--data", data.Path().string()});
  return settings;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> settings)
    : process_("server", Arguments(std::move(settings), data_)) {
  const std::string listening = process_.ReadLine();
  port_ = std::stoi(listening.substr(listening.rfind(':') + 1));
}

clockid_t ServerProcess::CpuClock() const {
  clockid_t clock{};
  clock_getcpuclockid(process_.pid(), &clock);
  return clock;
}

double ServerProcess::PeakMegabytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", process_.pid()));
  std::string word;
  double kilobytes = 0;
  while (status >> word) {
    // Linux gives this peak in kilobytes, so 2048 becomes 2.
    if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the server's peak memory is not known");
}

}  // namespace support
