/*
 * Runs the `server` program as a child process for as long as the object lives, and reads its CPU
 * clock and peak memory from the system. The constructor returns only once the child has printed
 * its port, so callers can connect at once.
 */
#include "rooms/server_process.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace bench {

ServerProcess::ServerProcess() {
  const std::string program = std::filesystem::canonical("/proc/self/exe").parent_path() / "server";
  const std::string data = data_.Path();
  int output[2];
  if (pipe(output) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start the server");
  if (pid_ == 0) {
    dup2(output[1], STDOUT_FILENO);
    // Port 0 lets the system pick a free port, which the child then has to tell through the pipe.
    execl(program.c_str(), "server", "--port", "0", "--data", data.c_str(), nullptr);
    _exit(1);
  }
  // While the parent held this end open, a child that died early would leave the read below
  // waiting for ever instead of at end of file.
  close(output[1]);
  FILE* lines = fdopen(output[0], "r");
  const bool ready = std::fscanf(lines, "listening on %*[^:]:%hu", &port_) == 1;
  std::fclose(lines);
  if (!ready) throw std::runtime_error("cannot start " + program);
}

ServerProcess::~ServerProcess() {
  kill(pid_, SIGTERM);
  // Reaps the child, which would otherwise stay a zombie until the benchmark ends.
  waitpid(pid_, nullptr, 0);
}

clockid_t ServerProcess::CpuClock() const {
  clockid_t clock{};
  clock_getcpuclockid(pid_, &clock);
  return clock;
}

double ServerProcess::PeakMegabytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", pid_));
  std::string word;
  double kilobytes = 0;
  while (status >> word) {
    // VmHWM is the highest resident size so far, in kB, so it must be read while the server still
    // runs.
    if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the server's peak memory is not known");
}

}  // namespace bench
