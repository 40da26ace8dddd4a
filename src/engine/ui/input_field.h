#pragma once

#include <string>
#include <string_view>

#include "engine/render/label.h"
#include "engine/scene/signal.h"
#include "engine/ui/widget.h"

namespace engine {

// One line of text, typed and erased at its end.
class InputField : public Control {
 public:
  // Always valid UTF-8 when it was typed.
  std::string text;
  size_t characterLimit = 100;
  Signal<> submitted;
  Ref<Label> label;
  // Shown while the field is empty and at rest.
  Ref<Object> placeholder;

  void Focus();
  void Append(std::string_view typed);
  void EraseLast();

  void OnRelease(bool inside) override;
  void OnFrameEnd(float) override;
};

}  // namespace engine
