#pragma once

#include "game/duel/ui_manager.h"
#include "game/fighter/attack_slot.h"

namespace game {

// Of fighters and villains alike; a skill that takes gravity away puts this back.
inline constexpr float kFighterGravityScale = 5;
// How long a villain stays stunned.
inline constexpr float kStunSeconds = 2;

// What a player can make their fighter do. The first four are the attack slots.
enum class Action { Pukul, S1, S2, S3, Jump, Medkit, Ultimate };

constexpr Action ActionOf(Slot slot) { return static_cast<Action>(slot); }

// On the root of every player's fighter. Its other components ask it for whatever differs between
// a duel and a room, so that each of them is written once.
class Fighter : public Component {
 public:
  // In the roster.
  int karakter = 0;

  // False for the copy of another player's fighter, which reads no input and leaves the HUD alone.
  virtual bool OwnsHud() const = 0;
  // Empty while it is not known; no object has an empty tag.
  virtual std::string_view EnemyTag() const = 0;
  // Makes a press of `button` run `handler`: at once offline, and on every client in a room. Every
  // copy calls this, whether or not it owns the HUD.
  virtual void Bind(Action action, Button& button, Component& owner,
                    std::function<void()> handler) = 0;
  // Keeps an enemy from acting, so that a push or a throw plays out. A villain is stunned for its
  // own two seconds, another player for `seconds`.
  virtual void Hold(Object& enemy, float seconds) = 0;
};

// One of the components on a fighter's root.
class FighterPart : public Component {
 public:
  void OnCreate() override { fighter_ = &object().Get<Fighter>(); }

 protected:
  Fighter& fighter() const { return *fighter_; }
  bool OwnsHud() const { return fighter_->OwnsHud(); }
  UIManager& hud() const { return *scene().Instance<UIManager>(); }

 private:
  Fighter* fighter_ = nullptr;
};

}  // namespace game
