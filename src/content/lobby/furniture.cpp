/*
 * Small pieces that several lobby screens share: a toast over a screen's title, tags with a
 * currency and a number, framed pictures and the rank badges. The tags and portraits are stacks of
 * child objects, and what is returned is the part that changes later, the label or the image.
 */
#include "content/lobby/furniture.h"

namespace content {

MessagePanel AddScreenToast(const Dialog& screen, std::string name, std::string labelName) {
  Object& frame = *screen.body.parent();
  const MessagePanel toast = AddToast(frame, std::move(name), std::move(labelName));
  // AddToast returns no widget to move, so the toast is reached as the frame's last child; this
  // must directly follow the call.
  frame.Children().back()->Get<Widget>().place.at.y = 6;
  return toast;
}

Label& AddAmount(Object& parent, std::string name, const Place& place, std::string icon,
                 std::string amount) {
  // All measures come from the height: at 38 the icon is about 27 wide, the text starts at 38 and
  // its size is about 22.
  const float height = place.size.y;
  Object& tag = AddPlate(parent, "kotakAngka", place, Hollow(height * 0.28f)).object();
  AddIcon(tag, "ikon", {kLeft, {height * 0.54f, 0}, Vec2{height, height} * 0.72f}, std::move(icon));
  return AddLabel(tag, std::move(name), Place::Inset(height, 2, height / 4, 2), std::move(amount),
                  Bold(height * 0.57f, kYellow.flat));
}

Label& AddBalance(Object& parent, std::string name, const Place& place, std::string icon) {
  Label& balance = AddAmount(parent, std::move(name), place, std::move(icon), "0");
  // Replaces the whole style, not just the alignment: smaller than an amount, since balances run
  // to more digits, and white.
  balance.style = Bold(place.size.y * 0.46f, kWhite, Align::End);
  return balance;
}

Image& AddPortrait(Object& parent, std::string name, const Place& place, std::string sprite) {
  Object& mount = AddPlate(parent, "alas", place, {kSky.flat, 12}).object();
  Image& picture = AddIcon(mount, std::move(name), Place::Fill(3), std::move(sprite));
  // Added after the picture, so that the frame's rounded rim covers the picture's corners.
  AddPlate(mount, "tepi", Place::Fill(), Flat(kClear, 12));
  return picture;
}

std::vector<std::string> TitleSprites() {
  return {"icons/rank-0", "icons/rank-1", "icons/rank-2", "icons/rank-3", "icons/rank-4"};
}

}  // namespace content
