/*
 * Queues player input as closures and replays it in order when Deliver runs, so controls get their
 * callbacks at one point of the frame. Whether a Touch is a press or a move is decided only on
 * replay, from the grips that earlier events left behind. A grip ties a finger to a control from
 * press to lift, but it may pass to an enclosing list or be emptied while the finger stays down.
 */
#include "engine/input/input.h"

#include "engine/scene/game.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/stage.h"

namespace engine {

namespace {

// In canvas pixels: further than this, a press on a list's row has become a drag of the list.
constexpr float kDragThreshold = 12;

Vec2 Local(const Control& control, Vec2 screen) {
  return ScreenFrame(control.object()).Inverse().Point(screen);
}

}  // namespace

void Input::Touch(Finger finger, Vec2 screen) {
  events_.push_back([=, this] {
    if (grips_.contains(finger)) {
      Move(finger, screen);
    } else {
      Press(finger, screen);
    }
  });
}

void Input::Lift(Finger finger) {
  events_.push_back([=, this] { Release(finger); });
}

void Input::TurnWheel(Vec2 screen, float notches) {
  events_.push_back([=, this] {
    const Control* control = ControlAt(game_, screen);
    if (auto* list = control ? control->object().FindAbove<ScrollList>() : nullptr) {
      list->TurnWheel(notches);
    }
  });
}

void Input::Type(std::string text) {
  WithFocus([text = std::move(text)](InputField& field) { field.Append(text); });
}

void Input::Backspace() {
  WithFocus([](InputField& field) { field.EraseLast(); });
}

void Input::Submit() {
  WithFocus([](InputField& field) { field.submitted.Emit(); });
}

void Input::WithFocus(std::function<void(InputField&)> edit) {
  events_.push_back([this, edit = std::move(edit)] {
    if (focus) edit(*focus);
  });
}

void Input::Deliver() {
  // Cleared before the events run, so each flag lasts from one delivery to the next.
  pointer_.pressed = pointer_.released = false;
  if (focus && !focus->object().IsActive()) focus = nullptr;
  CancelHiddenGrips();
  // The queue is swapped out first, so an event queued by a callback waits for the next delivery.
  for (const auto& event : std::exchange(events_, {})) event();
}

void Input::CancelHiddenGrips() {
  for (auto& [finger, grip] : grips_) {
    if (!grip.control || grip.control->object().IsActive()) continue;
    // The grip stays without a control, so later moves of this finger reach nothing instead of
    // pressing whatever is now beneath it.
    std::exchange(grip.control, nullptr)->OnCancel();
  }
}

void Input::Press(Finger finger, Vec2 screen) {
  Control* control = ControlAt(game_, screen);
  if (!primary_) {
    primary_ = finger;
    // Keeps `released`, since a lift may come before this press in the same delivery.
    pointer_ = {true, true, pointer_.released, screen, control != nullptr};
  }
  const auto isHeld = [&](const auto& each) { return each.second.control == control; };
  // A control answers to one finger at a time; a second finger gets a grip without a control.
  if (std::ranges::any_of(grips_, isHeld)) control = nullptr;
  grips_[finger] = {control, screen, screen};
  focus = nullptr;
  if (control) control->OnPress(Local(*control, screen));
}

void Input::Move(Finger finger, Vec2 screen) {
  if (primary_ == finger) pointer_.screen = screen;
  Grip& grip = grips_.at(finger);
  grip.screen = screen;
  if (!grip.control) return;

  auto* list = grip.control->object().FindAbove<ScrollList>();
  if (list && grip.control != list && !grip.control->KeepsDrags() &&
      Distance(grip.start, screen) > kDragThreshold * CanvasScale(game_.screenSize)) {
    std::exchange(grip.control, list)->OnCancel();
    // Pressed where the finger started, so the drag below covers the whole way and not just the
    // part past the threshold.
    list->OnPress(Local(*list, grip.start));
  }
  grip.control->OnDrag(Local(*grip.control, screen));
}

void Input::Release(Finger finger) {
  const auto node = grips_.extract(finger);
  if (!node) return;
  if (primary_ == finger) {
    primary_.reset();
    pointer_.held = false;
    pointer_.released = true;
  }
  const Grip& grip = node.mapped();
  if (!grip.control) return;
  // A control may shrink under the finger, so a finger that stayed put is always still on it.
  const bool stayed =
      Distance(grip.start, grip.screen) <= kDragThreshold * CanvasScale(game_.screenSize);
  const bool inside = stayed || ControlAt(game_, grip.screen) == grip.control;
  grip.control->OnRelease(inside && grip.control->object().IsActive());
}

}  // namespace engine
