#pragma once

#include <optional>
#include <string>

#include "engine/render/styles.h"
#include "engine/scene/component.h"

namespace engine {

// Something drawn that can be coloured and, like a bar, shown only in part.
class Graphic : public Component {
 public:
  enum class FillFrom { Left, Bottom };

  Color color;
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;

 protected:
  // The share of `whole` that `fill` leaves; nothing when that is all of it.
  std::optional<Rect> Filled(const Rect& whole) const;
};

// A piece of a sprite sheet, named "<sheet>/<piece>". An empty name draws nothing.
class Image : public Graphic {
 public:
  enum class Fit {
    // Its pivot on the object, at `unit`.
    Natural,
    // Centred in the object's widget, as large as fits.
    Contain,
    // Centred, at `unit`, or larger when that would leave part of the widget bare.
    Cover,
  };

  std::string sprite;
  // The object's units to one unit of the drawing.
  float unit;
  Fit fit;

  explicit Image(std::string sprite, float unit = 1, Fit fit = Fit::Natural)
      : sprite(std::move(sprite)), unit(unit), fit(fit) {}

  void Draw(Painter& painter) const override;
};

// Fills its object's widget.
class Plate : public Graphic {
 public:
  PlateStyle style;

  explicit Plate(const PlateStyle& style) : style(style) {}

  void Draw(Painter& painter) const override;
};

}  // namespace engine
