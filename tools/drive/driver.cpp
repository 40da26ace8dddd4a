/*
 * Runs a game from a script: it owns the game, advances it frame by frame, finds objects by
 * selector and acts on them as a finger or keyboard would. Tap lays the stage out, makes sure the
 * target can be hit, and then spends one frame on the touch and one on the release. What cannot be
 * done is thrown as Refused, with a message for the script. The display is created by the first
 * Draw and kept for later ones.
 */
#include "drive/driver.h"

#include <chrono>
#include <thread>

#include "app/assets.h"
#include "engine/rooms/room_client.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/stage.h"
#include "game/common/keys.h"

namespace drive {

using namespace engine;

namespace {

// Apart from any finger that a script is holding down.
constexpr Input::Finger kTappingFinger = -2;

bool Answers(const Object& object, std::string_view word) {
  if (object.name == word) return true;
  const auto* label = object.Find<Label>();
  return label && label->text == word;
}

// A label's text may hold a slash itself, so every way to split the selector is tried.
bool Matches(const Object& object, std::string_view selector) {
  if (Answers(object, selector)) return true;
  for (size_t slash = selector.find('/'); slash != selector.npos;
       slash = selector.find('/', slash + 1)) {
    // The last part must fit the object itself and the rest some ancestor, at whatever distance:
    // "shop/buy" finds "buy" inside "shop" even with a panel between them.
    if (!Answers(object, selector.substr(slash + 1))) continue;
    for (const Object* above = object.parent(); above; above = above->parent()) {
      if (Matches(*above, selector.substr(0, slash))) return true;
    }
  }
  return false;
}

void CollectActive(const std::vector<Object*>& objects, std::vector<Object*>& found) {
  for (Object* object : objects) {
    // An inactive object takes its whole subtree out of the result. The others are listed with
    // parents before their children, which settles what First returns.
    if (!object->IsActive()) continue;
    found.push_back(object);
    CollectActive(object->Children(), found);
  }
}

// Rounds to the nearest frame, so a time shorter than half a frame runs none.
int64_t FramesIn(double seconds) { return std::llround(seconds / Driver::kFrameTime); }

}  // namespace

std::string PathOf(const Object& object) {
  // The names run from the root down, joined by slashes, so the path also works as a selector for
  // the same object.
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name : object.name;
}

Driver::Driver(app::Launch launch, Vec2 screenSize) {
  launch.scripted = true;
  game_ = app::MakeGame(std::move(launch));
  game_->screenSize = screenSize;
}

Driver::~Driver() {
  if (game_) game_->Quit();
}

void Driver::BecomeRegular(int karakter) {
  game::keys::kAwalanBanget.Write(prefs(), 1);
  game::keys::kTutorialSelesai.Write(prefs(), 1);
  game::keys::KarakterTelahBeli(karakter).Write(prefs(), 1);
  game::keys::kKarakterAktif.Write(prefs(), karakter);
}

void Driver::Load(const std::string& scene) {
  if (!game_->HasScene(scene)) throw Refused("there is no scene named " + scene);
  game_->LoadScene(scene);
  // The first frame after loading has no length, so the new scene begins before any time passes in
  // it.
  game_->Frame(0);
  Frame();
}

void Driver::Step(double seconds) {
  // Any faster, and the server would take a match for a flood.
  constexpr std::chrono::duration<double> kShortestFrameOnline(kFrameTime / 10);
  const RoomClient& rooms = game_->Use<RoomClient>();
  for (int64_t left = FramesIn(seconds); left > 0; --left) {
    Frame();
    // Asked in every frame, since the connection may come or go during the step. A tenth of a
    // frame's time per frame limits online play to ten times real speed.
    if (rooms.IsConnected()) std::this_thread::sleep_for(kShortestFrameOnline);
  }
}

void Driver::Wait(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  for (int64_t frame = 1; frame <= FramesIn(seconds); ++frame) {
    // Each deadline is counted from the start and not from the frame before, so a slow frame is
    // caught up with and delays do not add up.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * kFrameTime));
    Frame();
  }
}

std::vector<Object*> Driver::AllObjects() const {
  std::vector<Object*> objects;
  CollectActive(game_->scene().Roots(), objects);
  return objects;
}

std::vector<Object*> Driver::Select(std::string_view selector) const {
  std::vector<Object*> objects = AllObjects();
  std::erase_if(objects, [&](const Object* each) { return !Matches(*each, selector); });
  return objects;
}

Object& Driver::First(std::string_view selector) const {
  const std::vector<Object*> objects = Select(selector);
  if (objects.empty()) throw Refused("nothing matches " + std::string(selector));
  return *objects.front();
}

void Driver::LayOut() const { Stage(*game_, Rows::All); }

void Driver::Tap(Object& target) {
  LayOut();
  if (auto* list = target.FindAbove<ScrollList>()) {
    list->Reveal(target);
    // Revealing the target may have scrolled the list, so the places are worked out again before
    // the point is read.
    LayOut();
  }
  const Vec2 point = ScreenFrame(target).origin;
  if (!Rect{{}, game_->screenSize}.Contains(point)) {
    throw Refused(PathOf(target) + " is off the screen");
  }
  const Control* hit = ControlAt(*game_, point);
  // The hit may be the control that the target belongs to, as for a label on a button, or one
  // inside the target. With no control at the point, the tap goes ahead.
  if (hit && hit != target.FindAbove<Control>() && !hit->object().IsWithin(target)) {
    throw Refused(PathOf(target) + " is covered by " + PathOf(hit->object()));
  }
  game_->input().Touch(kTappingFinger, point);
  // The frame between touch and lift lets the game see the finger down; without it, both would
  // arrive together.
  Frame();
  game_->input().Lift(kTappingFinger);
  Frame();
}

void Driver::Type(std::string text) {
  if (!game_->input().focus) throw Refused("no input field has the focus");
  game_->input().Type(std::move(text));
  Frame();
}

Display& Driver::Draw() {
  // Created on first use, so a script that draws nothing needs no display. It takes the screen
  // size of that moment.
  if (!display_) {
    display_ = std::make_unique<Display>(Display::Kind::Offscreen, "", game_->screenSize,
                                         app::AssetsFolder() / "art");
  }
  display_->Draw(*game_);
  return *display_;
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!Draw().SavePng(file)) throw Refused("cannot write " + file.string());
}

}  // namespace drive
