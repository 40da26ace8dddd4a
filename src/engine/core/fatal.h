#pragma once

#include <stdexcept>

namespace engine {

// The program cannot go on: no display, a missing asset, bad settings. Its text is one line for
// the user, which `main` prints before it exits.
class Fatal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
