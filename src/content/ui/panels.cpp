/*
 * Builds the windows and messages that lie over a screen. AddWindow makes the shared base, a dark
 * root holding a frame with a ribbon and a body; dialogs, confirmations and notices add their own
 * buttons and text to it. A toast is a bare plate without that base. Each is switched on and off
 * at its outermost object, which also restarts its entrance.
 */
#include "content/ui/panels.h"

namespace content {

namespace {

constexpr int kMessageDepth = 50;

}  // namespace

Window AddWindow(Object& parent, std::string name, std::string title, const Place& place,
                 Tone tone) {
  Object& root = AddPlate(parent, std::move(name), Place::Fill(), {kInk.WithAlpha(0.62f)}).object();
  // A toast gets no Control, which is why it lets touches through and a window does not.
  root.Add<Control>();
  root.SetActive(false);
  FadesIn(root);
  Object& frame =
      AddPlate(root, "bingkai", place, {kPanel.flat, 28, 5, kInk, 8, kPanel.shade, 8}).object();
  PopsIn(frame);
  Object& body = AddBox(frame, "isi", Place::Inset(24, 48, 24, 28));
  Object& ribbon = AddPlate(frame, "pita", {kTop, {0, 2}, {380, 68}}, Raised(tone, 22)).object();
  AddLabel(ribbon, "judul", Place::Inset(20, 2, 20, 8), std::move(title), Bold(34));
  return {root, frame, body};
}

// AddWindow puts this on the root and PopsIn on the frame, so each of the two objects carries one
// Animator.
void FadesIn(Object& object) {
  constexpr float kLength = 0.15f;
  const Track fade{.object = Track::kSelf, .keys = {{.time = 0, .alpha = 0}, {.time = kLength}}};
  object.Add<Animator>(Clip{.name = "muncul", .length = kLength, .tracks = {fade}}).realTime = true;
}

void PopsIn(Object& object) {
  // It fades in as it grows, swells a little past its size, and settles.
  constexpr float kLength = 0.24f;
  // The scale goes 0.6, 0.94, 1.04 and back to 1 at 0.24 s. Only the first key sets alpha, so the
  // object is already opaque at 0.09 s, before it overshoots.
  const Track spring{.object = Track::kSelf,
                     .keys = {{.time = 0, .scale = {0.6f, 0.6f}, .alpha = 0},
                              {.time = 0.09f, .scale = {0.94f, 0.94f}, .ease = Ease::Out},
                              {.time = 0.16f, .scale = {1.04f, 1.04f}, .ease = Ease::Out},
                              {.time = kLength, .ease = Ease::In}}};
  object.Add<Animator>(Clip{.name = "muncul", .length = kLength, .tracks = {spring}}).realTime =
      true;
}

Dialog AddDialog(Object& parent, std::string name, std::string title, const Place& frame,
                 Tone tone) {
  const Window window = AddWindow(parent, std::move(name), std::move(title), frame, tone);
  Button& tutup =
      AddRoundButton(window.frame, "tutup", kTopRight, {-22, 8}, 72, "icons/close", kRed);
  Closes(tutup, window.root);
  return {window.root, window.body, tutup};
}

// Wires the opener and "Batal" itself. The returned button has no action yet and does not close
// the window: both are left to the caller.
Button& AddConfirmation(Button& opener, Object& parent, std::string name, std::string title,
                        std::string question, std::string yesName, std::string yesText) {
  const Window window =
      AddWindow(parent, std::move(name), std::move(title), {.size = {640, 320}}, kRed);
  Opens(opener, window.root);
  // The buttons reach 42 + 38 = 80 pixels up from the bottom, so an inset of 92 keeps the question
  // 12 clear of them.
  AddLabel(window.body, "pertanyaan", Place::Inset(16, 0, 16, 92), std::move(question), Prose(28));
  Closes(AddTextButton(window.body, "tutup", {kBottom, {-136, -42}, {240, 76}}, "Batal", kBlue),
         window.root);
  return AddTextButton(window.body, std::move(yesName), {kBottom, {136, -42}, {240, 76}},
                       std::move(yesText), kRed);
}

MessagePanel AddToast(Object& parent, std::string name, std::string labelName) {
  Object& toast = AddPlate(parent, std::move(name), {kTop, {0, 150}, {720, 84}},
                           {kCream.flat, 42, 4, kInk, 5, kCream.shade, 6})
                      .object();
  // Toasts and notices share this depth; other windows keep the default.
  toast.depth = kMessageDepth;
  toast.SetActive(false);
  PopsIn(toast);
  return {toast,
          AddLabel(toast, std::move(labelName), Place::Inset(32, 6, 32, 12), "", Prose(27, kInk))};
}

// The label starts empty and is returned with the root, so the caller can set the text and then
// show the panel.
MessagePanel AddNotice(Object& parent, std::string name, std::string labelName, std::string title,
                       std::string icon) {
  const Window window =
      AddWindow(parent, std::move(name), std::move(title), {.size = {680, 330}}, kOrange);
  window.root.depth = kMessageDepth;
  AddIcon(window.body, "gambar", {kTopLeft, {80, 80}, {124, 124}}, std::move(icon));
  Closes(AddTextButton(window.body, "tutup", {kBottom, {0, -42}, {240, 76}}, "OK"), window.root);
  return {window.root,
          AddLabel(window.body, std::move(labelName), Place::Inset(164, 0, 12, 92), "", Prose(28))};
}

}  // namespace content
