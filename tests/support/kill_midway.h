#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace support {

// Runs `step(1)`, `step(2)`... in a child process and kills it in full flight, some time after
// `steps` of them. Returns the last step known to have ended, or 0 when the child died by itself.
inline int KillMidway(int steps, const std::function<void(int)>& step) {
  int ends[2];
  if (pipe(ends) != 0) return 0;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    try {
      for (int n = 1;; ++n) {
        step(n);
        if (write(ends[1], &n, sizeof n) < 0) break;
      }
    } catch (...) {
    }
    _exit(1);
  }
  close(ends[1]);
  int last = 0, status = 0;
  while (read(ends[0], &last, sizeof last) > 0) {
    if (last == steps) kill(child, SIGKILL);
  }
  close(ends[0]);
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? last : 0;
}

}  // namespace support
