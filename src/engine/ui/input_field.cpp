/*
 * Edits the text by whole code points and refreshes the label, caret and placeholder at the end of
 * each frame.
 */
#include "engine/ui/input_field.h"

#include "engine/core/text.h"
#include "engine/scene/game.h"

namespace engine {

void InputField::Focus() { game().input().focus = this; }

void InputField::Append(std::string_view typed) {
  std::u32string characters = DecodeUtf8(text);
  for (const char32_t each : DecodeUtf8(typed)) {
    // Drops control characters such as tabs and line breaks, and whatever exceeds the limit.
    if (each >= U' ' && characters.size() < characterLimit) characters += each;
  }
  text = EncodeUtf8(characters);
}

void InputField::EraseLast() {
  std::u32string characters = DecodeUtf8(text);
  if (!characters.empty()) characters.pop_back();
  text = EncodeUtf8(characters);
}

void InputField::OnRelease(bool inside) {
  if (inside) Focus();
}

void InputField::OnFrameEnd(float) {
  const bool focused = game().input().focus == this;
  label->text = text;
  // The caret blinks: shown for the first two thirds of each second, hidden for the rest.
  label->caret = focused && game().clock().realNow() % kTicksPerSecond < kTicksPerSecond * 2 / 3;
  placeholder->SetActive(text.empty() && !focused);
}

}  // namespace engine
