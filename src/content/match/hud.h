#pragma once

#include "content/ui/panels.h"
#include "game/duel/ui_manager.h"

// What lies over a match, offline and online.
namespace content {

struct Hud {
  UIManager& ui;
  // Three canvases, from back to front: what only dresses the fight and takes no touches, the
  // controls, and the panels that cover them.
  Object& backdrop;
  Object& controls;
  Object& panels;
  Slider& zoom;
};

// Fills every field of `UIManager` but the health bar and its lives, which differ online. The
// skill buttons show the active fighter's icons.
Hud AddHud(Object& root);

// The parts of `AddHud`.
void AddFightControls(UIManager& ui, Object& canvas);
void AddFightOverlays(UIManager& ui, Object& canvas);
void AddTrays(UIManager& ui, Object& canvas);

// A reading at the top of the screen, `x` from the middle, such as the clock.
Label& AddCounter(const Hud& hud, std::string name, float x, std::string icon, std::string text);
// A round button in a top corner, with a caption.
Button& AddCornerButton(Object& canvas, std::string name, Vec2 corner, std::string icon,
                        std::string caption, Tone tone);
// "Keluar". No panel covers it.
Button& AddExitButton(const Hud& hud, std::string name);
void LeadsToLobby(Button& button);
// Hidden; it plays each time it is switched on.
Object& AddStartBanner(const Hud& hud, std::string name);

// A bar that stands in the world, out of sight until its object is moved. Its children are widgets.
HealthBar& AddHealthBar(Object& parent, std::string name, Tone tone, float width = 96);
// A heart at the bar's left end, with the number of lives.
Label& AddLivesHeart(HealthBar& bar);
// Draws the bar and its heart higher than its place.
void RaiseBar(HealthBar& bar, float pixels);

}  // namespace content
