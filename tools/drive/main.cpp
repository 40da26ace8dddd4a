/*
 * Answers each non-blank line of standard input on one lasting driver, flushing every reply so
 * that a piped caller can wait for it.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"

int main(int argc, char** argv) {
  return app::Main(app::Program::Driver, argc, argv, [](app::Options options) {
    drive::Driver driver(std::move(options.launch), options.screenSize);
    for (std::string line; std::getline(std::cin, line);) {
      if (line.find_first_not_of(" \t\r") == line.npos) continue;
      std::cout << drive::Answer(driver, line) << std::endl;
    }
  });
}
