#pragma once

#include "engine/scene/component.h"

namespace engine {

// Anchors: points of the parent's rectangle, as fractions from its top left.
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

// Where a widget lies in its parent, in canvas pixels with y pointing down, as on a mock-up.
struct Place {
  Vec2 anchor = kCentre;
  // From the anchor to the widget's centre.
  Vec2 at;
  Vec2 size;
  // This share of the parent's size is added to `size`.
  Vec2 stretch;

  static constexpr Place Fill(float margin = 0) {
    return {kCentre, {}, {-2 * margin, -2 * margin}, {1, 1}};
  }
  static constexpr Place Inset(float left, float top, float right, float bottom) {
    return {
        kCentre, {(left - right) / 2, (top - bottom) / 2}, {-left - right, -top - bottom}, {1, 1}};
  }
};

// Gives an object a rectangle centred on it. Layout owns such an object's position, and happens
// only when something is drawn or touched.
class Widget : public Component {
 public:
  Place place;
  // Set by a list for a row that lies outside it.
  bool scrolledAway = false;

  explicit Widget(const Place& place) : place(place), size_(place.size) {}

  Vec2 size() const { return size_; }
  Rect Area() const { return Rect::Around({}, size_); }
  void LayOut(Vec2 parentSize);

 private:
  Vec2 size_;
};

// What lies beneath is fixed to the screen and drawn over the world. A canvas is at least
// 1280 x 720 of its own pixels, and grows in one direction to fill the window.
class Canvas : public Component {
 public:
  static constexpr Vec2 kSmallestSize{1280, 720};
};

// Takes the fingers that come down on its widget. By itself it only shields what is behind it.
// Points are in the object's own frame.
class Control : public Component {
 public:
  virtual void OnPress(Vec2) {}
  virtual void OnDrag(Vec2) {}
  virtual void OnRelease(bool /*inside*/) {}
  // The finger was taken away: by a list that began to scroll, or because the control was hidden.
  virtual void OnCancel() { OnRelease(false); }
  virtual bool KeepsDrags() const { return false; }
};

}  // namespace engine
