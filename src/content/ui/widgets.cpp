/*
 * Makes the basic widgets from which the screens are put together. Nearly all start with AddBox,
 * which adds a child with a Widget at the given place; the others add a plate, label, image or
 * control on top and return that component, so callers go through object() to nest more. Buttons
 * are a face first and a Button second, and Opens, Closes and OnClick then connect what a click
 * does.
 */
#include "content/ui/widgets.h"

namespace content {

Object& AddCanvas(Object& parent, std::string name, int depth) {
  Object& canvas = parent.AddChild(std::move(name));
  canvas.Add<Canvas>();
  canvas.depth = depth;
  return canvas;
}

Object& AddBox(Object& parent, std::string name, const Place& place) {
  Object& box = parent.AddChild(std::move(name));
  box.Add<Widget>(place);
  return box;
}

Plate& AddPlate(Object& parent, std::string name, const Place& place, const PlateStyle& style) {
  return AddBox(parent, std::move(name), place).Add<Plate>(style);
}

Label& AddLabel(Object& parent, std::string name, const Place& place, std::string text,
                const TextStyle& style) {
  return AddBox(parent, std::move(name), place).Add<Label>(std::move(text), style);
}

Image& AddIcon(Object& parent, std::string name, const Place& place, std::string sprite) {
  return AddBox(parent, std::move(name), place)
      .Add<Image>(std::move(sprite), 1, Image::Fit::Contain);
}

// The default sound; Opens and Closes replace it, so call them after this.
Button& MakeButton(Object& widget) {
  Button& button = widget.Add<Button>();
  button.sound = "sfx/click";
  return button;
}

Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string text,
                      Tone tone) {
  Object& face = AddPlate(parent, std::move(name), place, Raised(tone)).object();
  AddLabel(face, "teks", Place::Inset(16, 4, 16, 10), std::move(text), Bold(28));
  return MakeButton(face);
}

Object& AddDisc(Object& parent, std::string name, Vec2 anchor, Vec2 at, float diameter,
                std::string icon, Tone tone) {
  const Vec2 size{diameter, diameter};
  // The diameter serves as the corner radius, more than enough to round the square fully.
  Object& face =
      AddPlate(parent, std::move(name), {anchor, at, size}, Raised(tone, diameter)).object();
  AddIcon(face, "ikon", {kCentre, {0, -2}, size * 0.62f}, std::move(icon));
  return face;
}

Button& AddRoundButton(Object& parent, std::string name, Vec2 anchor, Vec2 at, float diameter,
                       std::string icon, Tone tone) {
  return MakeButton(AddDisc(parent, std::move(name), anchor, at, diameter, std::move(icon), tone));
}

void OnClick(Button& button, std::function<void()> action) {
  button.clicked.Connect(button, std::move(action));
}

// Sets the sound as well as the action, so the last call of Opens or Closes on a button decides
// what is heard. The action keeps a reference to the panel, so the panel, not the button, is the
// object given to Connect.
void Opens(Button& button, Object& panel) {
  button.sound = "sfx/open";
  button.clicked.Connect(panel, [&panel] { panel.SetActive(true); });
}

void Closes(Button& button, Object& panel) {
  button.sound = "sfx/close";
  button.clicked.Connect(panel, [&panel] { panel.SetActive(false); });
}

ScrollList& AddList(Object& parent, std::string name, const Place& place, Vec2 cell, float gap) {
  auto& list = AddBox(parent, std::move(name), place).Add<ScrollList>();
  list.cell = cell;
  list.gap = gap;
  list.barColor = kCream.shade;
  return list;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, std::string knobIcon) {
  constexpr float kKnob = 48;
  Object& area = AddBox(parent, std::move(name), place);
  // The track is one knob narrower than the area. In an area of 300 it is 252 wide, so a knob
  // centred on either end reaches 24 pixels past it and still stays inside.
  Object& track =
      AddPlate(area, "jalur", {kCentre, {}, {-kKnob, 16}, {1, 0}}, {Rgb(0x5B4A55), 8, 3, kInk})
          .object();
  // Sits on the area, not on the track, which is only 16 pixels high.
  auto& slider = area.Add<Slider>();
  // The inset equals the track's outline of 3, so the filling does not cover it.
  slider.filled = AddPlate(track, "isi", Place::Fill(3), {kYellow.flat, 5});
  Object& knob = AddPlate(track, "kenop", {kLeft, {}, {kKnob, kKnob}},
                          {kCream.flat, kKnob, 4, kInk, 4, kCream.shade, 3})
                     .object();
  AddIcon(knob, "ikon", Place::Fill(11), std::move(knobIcon));
  slider.knob = knob.Get<Widget>();
  return slider;
}

InputField& AddInputField(Object& parent, std::string name, const Place& place, std::string hint) {
  Object& face = AddPlate(parent, std::move(name), place, Flat(kCream.flat, 16)).object();
  // Shared by the typed text and the hint, so both begin at the same spot.
  constexpr Place kInside = Place::Inset(18, 6, 18, 6);
  auto& field = face.Add<InputField>();
  field.label =
      AddLabel(face, "isian", kInside, "", {.size = 26, .color = kInk, .align = Align::Start});
  // The field takes the hint as a whole object, but the typed text as a Label.
  field.placeholder = AddLabel(face, "petunjuk", kInside, std::move(hint),
                               Prose(24, kWood.flat.WithAlpha(0.7f), Align::Start))
                          .object();
  return field;
}

}  // namespace content
