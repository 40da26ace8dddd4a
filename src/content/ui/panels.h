#pragma once

#include "content/ui/widgets.h"
#include "game/common/message_panel.h"

// Panels that lie over a screen. All begin hidden; show one by switching its root on. Components
// that must start with the scene belong on an object that is always active, not in a panel.
namespace content {

struct Window {
  // Dims and shields everything behind.
  Object& root;
  Object& frame;
  // The room inside the frame, below the title.
  Object& body;
};

// A titled window that brings no way to close it.
Window AddWindow(Object& parent, std::string name, std::string title, const Place& place,
                 Tone tone);

struct Dialog {
  // Dims and shields everything behind.
  Object& root;
  // The room inside the frame, below the title.
  Object& body;
  Button& tutup;
};

// A titled window with a close button. `frame` is where it lies on the screen.
Dialog AddDialog(Object& parent, std::string name, std::string title, const Place& frame,
                 Tone tone = kOrange);
inline Dialog AddDialog(Object& parent, std::string name, std::string title, Vec2 size,
                        Tone tone = kOrange) {
  return AddDialog(parent, std::move(name), std::move(title), Place{kCentre, {0, 14}, size}, tone);
}

// Asks before something that cannot be undone. Returns the button that goes ahead.
Button& AddConfirmation(Button& opener, Object& parent, std::string name, std::string title,
                        std::string question, std::string yesName, std::string yesText);

// A message that floats over everything and takes no touches: for one that hides itself.
MessagePanel AddToast(Object& parent, std::string name, std::string labelName);
// A message that waits for "OK".
MessagePanel AddNotice(Object& parent, std::string name, std::string labelName, std::string title,
                       std::string icon);

// Makes an object spring into view each time it is switched on, even while the game is paused.
void PopsIn(Object& object);
// The dark backdrop behind a window comes up as the window pops in.
void FadesIn(Object& object);

}  // namespace content
