/*
 * Judges the screen of a running game. Targets works out from the staged objects which controls a
 * finger could reach, and FindsTheLobby taps its way through those until the lobby is free.
 * Inspector compares balances with those it read when it was made, then walks the same stage with
 * a painter that looks sprites up but puts nothing on a screen.
 */
#include "whole_game/screen.h"

#include <ranges>

#include "app/assets.h"
#include "engine/render/painter.h"
#include "engine/ui/stage.h"
#include "game/common/keys.h"
#include "game/common/scene_names.h"

namespace whole_game {

using namespace game;
using support::Playtest;

namespace {

// Looks every drawing up as the real painter does, at a thousandth of its cost.
class DryPainter final : public Painter {
 public:
  explicit DryPainter(Art& art) : art_(art) {}

  Art& art() override { return art_; }
  void Sprite(std::string_view sprite, const Affine&, Color, std::optional<Rect>) override {
    // The lookup is the whole point here; the picture it gives is dropped.
    art_.Get(sprite);
  }
  void Plate(const PlateStyle&, const Rect&, Color, std::optional<Rect>) override {}
  void Text(std::string_view, const TextStyle&, const Rect&, bool) override {}
  void Pixels(const std::shared_ptr<const Picture>&, const Rect&) override {}
  void Gradient(const Rect&, Color, Color) override {}
  void Segment(Vec2, Vec2, float, Color) override {}

 private:
  Art& art_;
};

bool IsFinite(const Affine& frame) {
  // The lengths cannot cancel out, and an infinite or undefined term spoils the sum, so one test
  // covers all three vectors.
  return std::isfinite(Length(frame.origin) + Length(frame.xAxis) + Length(frame.yAxis));
}

Object* FindTarget(const std::vector<Target>& targets, const std::vector<std::string>& names) {
  // The order of the names outranks that of the targets: a match for the first name wins even if a
  // match for the second lies further in front.
  for (const std::string& name : names) {
    for (const Target& each : targets) {
      if (each.object->name == name) return each.object;
    }
  }
  return nullptr;
}

// The likeliest first.
std::vector<std::string> WaysOut(const Playtest& play) {
  // An ad that is closed early may come back.
  if (play.Shows("layarIklan")) return {};
  if (play.SceneName() == scenes::kLobby) return {"tutup"};
  return {
      "ButtonPindahScene", "keLobby", "ButtonKeluarDariRoom", "ButtonKeluarDariServer", "keluar",
      "nextButton",        "tutup"};
}

}  // namespace

std::vector<Target> Targets(Game& game) {
  const std::vector<Staged> stage = Stage(game);
  std::vector<const Staged*> inFront;
  std::vector<Target> targets;
  for (const Staged& each : stage | std::views::reverse) {
    if (!each.object->Find<Control>()) continue;
    const Vec2 point = each.toScreen.origin;
    const auto covers = [point](const Staged* other) {
      const Rect area = other->object->Get<Widget>().Area();
      // The point is taken back into the other widget's own frame, so a turned or scaled widget
      // can be tested against its plain rectangle.
      return other->clip.Contains(point) && area.Contains(other->toScreen.Inverse().Point(point));
    };
    const auto* button = each.object->Find<Button>();
    if ((!button || button->IsInteractable()) && each.clip.Contains(point) &&
        std::ranges::none_of(inFront, covers)) {
      targets.push_back({each.object, point});
    }
    // Added whether or not it became a target, because a button that is not interactable still
    // covers what lies behind it.
    inFront.push_back(&each);
  }
  return targets;
}

Inspector::Inspector(Playtest& play) : play_(play), art_(app::AssetsFolder() / "art") {
  for (const auto& key : {keys::kCoin, keys::kDiamond, keys::kDiamondMerah, keys::kPenjaraCoins}) {
    storedBalances_[key.name] = play.Int(key.name);
  }
}

void Inspector::Check() {
  for (const auto& [key, stored] : storedBalances_) {
    const int balance = play_.Int(key);
    // A stored -2 may stay -2, but changing to -3 or even -1 throws, as does a stored 100 that
    // drops to -1.
    if (balance < 0 && balance != stored) throw std::range_error(key + " is below zero");
  }
  DryPainter painter(art_);
  for (const Staged& each : Stage(play_.game())) {
    // This comes before the test of the tint, so a fully transparent object must have a finite
    // place too.
    if (!IsFinite(each.toScreen)) throw std::range_error(drive::PathOf(*each.object) + " is lost");
    if (each.tint.a <= 0) continue;
    each.object->ForEachComponent([&painter](const Component& component) {
      component.DrawBehind(painter);
      component.Draw(painter);
    });
  }
}

testing::AssertionResult FindsTheLobby(Playtest& play, std::function<void()> wait) {
  constexpr int kPatience = 100;
  // With this default, 100 tries give the game 50 seconds. A caller whose game must advance
  // together with another passes its own wait.
  if (!wait) wait = [&play] { play.Step(0.5); };
  std::vector<Target> targets;
  for (int tries = 0; tries < kPatience; ++tries) {
    targets = Targets(play.game());
    // Targets leaves out covered controls, so a dialog over either of these two means that the
    // lobby is not reached yet.
    if (FindTarget(targets, {"pengaturan"}) && FindTarget(targets, {"ButtonOffModeClassic"})) {
      return testing::AssertionSuccess();
    }
    // With no way out in reach, as while an ad shows, the round just waits.
    if (Object* exit = FindTarget(targets, WaysOut(play))) play.Tap(*exit);
    wait();
  }
  auto failure = testing::AssertionFailure() << "stuck in " << play.SceneName() << " with";
  // The targets are read again, since the last wait came after the last reading.
  for (const Target& each : Targets(play.game())) failure << "\n  " << drive::PathOf(*each.object);
  return failure;
}

}  // namespace whole_game
