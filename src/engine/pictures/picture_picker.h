#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

// Lets the user choose one of their pictures. The game supplies the screen that does it.
class PicturePicker : public Component {
 public:
  // Gets nothing when the user backs out.
  using Answer = std::function<void(std::optional<std::filesystem::path>)>;

  virtual void Pick(std::string title, std::string mimeFilter, Answer answer) = 0;
};

}  // namespace engine
