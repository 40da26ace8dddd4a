#pragma once

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace support {

// One of the programs that were built beside this one, spoken to in lines. It ends with this.
class ChildProcess {
 public:
  ChildProcess(const std::string& name, std::vector<std::string> arguments) {
    std::string program = std::filesystem::canonical("/proc/self/exe").parent_path() / name;
    std::vector<char*> argv{program.data()};
    for (std::string& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (pid_ = fork()) < 0) {
      throw std::runtime_error("cannot start " + name);
    }
    if (pid_ == 0) {
      dup2(ends[1], STDIN_FILENO);
      dup2(ends[1], STDOUT_FILENO);
      execv(argv[0], argv.data());
      _exit(1);
    }
    close(ends[1]);
    socket_ = ends[0];
  }
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() {
    close(socket_);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  pid_t pid() const { return pid_; }

  void WriteLine(std::string line) const {
    line += '\n';
    send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
  }

  std::string ReadLine() const {
    std::string line;
    for (char next; read(socket_, &next, 1) == 1; line += next) {
      if (next == '\n') return line;
    }
    throw std::runtime_error("the program has ended");
  }

 private:
  pid_t pid_ = 0;
  int socket_ = -1;
};

}  // namespace support
