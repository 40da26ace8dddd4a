#pragma once

#include <string>
#include <vector>

#include "engine/render/label.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace engine {

// A choice of one among a few texts. A click on its object's button opens or closes the list.
class Dropdown : public Component {
 public:
  Signal<int> changed;
  // Shows the choice.
  Ref<Label> caption;
  // Shown while it is open.
  Ref<Object> popup;
  Ref<Object> rows;
  // A button with a label.
  Template row;

  int value() const { return value_; }
  // The first becomes the choice, which nobody is told.
  void SetOptions(const std::vector<std::string>& options);

  void OnCreate() override;

 private:
  int value_ = 0;
};

}  // namespace engine
