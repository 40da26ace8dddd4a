#pragma once

#include "content/palette.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"

// The game's widgets. Each function adds one named child to `parent`. Sizes are canvas pixels, and
// nothing that is touched should be under 64 of them.
namespace content {

// A raised face: buttons and cards.
constexpr PlateStyle Raised(Tone tone, float radius = 18) {
  return {tone.flat, radius, 4, kInk, 6, tone.shade, 5, true};
}
// An outlined, flat face: panels and rows.
constexpr PlateStyle Flat(Color color, float radius = 18) { return {color, radius, 4, kInk}; }
// A dark hollow in a panel.
constexpr PlateStyle Hollow(float radius = 16) { return {kInk, radius}; }

// Outlined: reads on anything.
constexpr TextStyle Bold(float size, Color color = kWhite, Align align = Align::Centre) {
  return {size, color, 0.14f, kInk, align};
}
// Wrapped and without outline: cream on a panel, ink on a card.
constexpr TextStyle Prose(float size, Color color = kCream.flat, Align align = Align::Centre) {
  return {.size = size, .color = color, .align = align, .wrap = true};
}

// A greater depth is drawn over other canvases.
Object& AddCanvas(Object& parent, std::string name, int depth = 0);
Object& AddBox(Object& parent, std::string name, const Place& place);
Plate& AddPlate(Object& parent, std::string name, const Place& place, const PlateStyle& style);
Label& AddLabel(Object& parent, std::string name, const Place& place, std::string text,
                const TextStyle& style);
// As large as fits the place.
Image& AddIcon(Object& parent, std::string name, const Place& place, std::string sprite);
// A raised round face. Its icon is the child "ikon".
Object& AddDisc(Object& parent, std::string name, Vec2 anchor, Vec2 at, float diameter,
                std::string icon, Tone tone);

// Makes any widget a button that clicks audibly.
Button& MakeButton(Object& widget);
// Its label is the child "teks".
Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string text,
                      Tone tone = kGreen);
// Its icon is the child "ikon".
Button& AddRoundButton(Object& parent, std::string name, Vec2 anchor, Vec2 at, float diameter,
                       std::string icon, Tone tone);

void OnClick(Button& button, std::function<void()> action);
void Opens(Button& button, Object& panel);
void Closes(Button& button, Object& panel);

// Rows are the children of its object; the list sets their places.
ScrollList& AddList(Object& parent, std::string name, const Place& place, Vec2 cell,
                    float gap = 10);
Slider& AddSlider(Object& parent, std::string name, const Place& place, std::string knobIcon = {});
InputField& AddInputField(Object& parent, std::string name, const Place& place, std::string hint);

}  // namespace content
