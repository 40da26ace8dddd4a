#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "bench.h"

namespace {

struct Suite {
  std::string_view name;
  void (*run)();
};

// clang-format off
constexpr Suite kSuites[] = {
    {"startup", bench::Startup},
    {"lobby", bench::Lobby},
    {"balance", bench::Balance},
    {"match", bench::Match},
    {"horde", bench::Horde},
    {"endurance", bench::Endurance},
    {"prison", bench::Prison},
    {"rooms", bench::Rooms},
    {"boards", bench::Boards},
    {"window", bench::Window},
};
// clang-format on

bool RunApart(const Suite& suite) {
  const pid_t child = fork();
  if (child == 0) {
    suite.run();
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

// Runs every suite, or those named.
int main(int argc, char** argv) {
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  for (const std::string_view name : wanted) {
    if (std::ranges::find(kSuites, name, &Suite::name) != std::end(kSuites)) continue;
    std::fprintf(stderr, "bench: there is no suite named %s\n", name.data());
    return EXIT_FAILURE;
  }
  bool allRan = true;
  for (const Suite& suite : kSuites) {
    if (wanted.empty() || std::ranges::count(wanted, suite.name)) allRan &= RunApart(suite);
  }
  return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
