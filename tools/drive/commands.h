#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

// Carries out one line of a script, a JSON array, and answers with one line, a JSON object.
std::string Answer(Driver& driver, const std::string& line);

}  // namespace drive
