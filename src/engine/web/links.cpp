/*
 * Checks that a string is an http or https link and hands it to the desktop's opener. Open does
 * the check, so Launch sees only links that passed; Poll then collects the processes that Launch
 * started.
 */
#include "engine/web/links.h"

#include <fmt/format.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace engine {

bool IsWebLink(std::string_view url) {
  const auto hasScheme = [url](std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void LinkOpener::Open(std::string_view url) {
  if (IsWebLink(url)) {
    Launch(std::string(url));
  } else {
    log_.Warning(fmt::format("Not opening \"{}\": it is not an http or https link.", url));
  }
}

void BrowserLinkOpener::Launch(const std::string& url) {
  std::string program = "xdg-open", link = url;
  char* const arguments[] = {program.data(), link.data(), nullptr};
  // The browser outlives the game and must not keep its sockets and files open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t process = 0;
  const int error = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) {
    processes_.push_back(process);
  } else {
    log_.Warning(fmt::format("Cannot open {} with {}: {}", url, program, std::strerror(error)));
  }
}

void BrowserLinkOpener::Poll() {
  // waitpid gives 0 while the process still runs; a finished one is reaped here and forgotten.
  std::erase_if(processes_, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
