#pragma once

#include "engine/animation/rig.h"
#include "game/common/arena_guard.h"
#include "game/common/wardrobe.h"
#include "game/fighter/fighter_move.h"
#include "game/fighter/fighter_ultimate.h"

// The player's fighter in a duel or in Bantai mode, apart from its health and its skills.
namespace game {

class EnemyMove;

class DuelFighter : public Fighter {
 public:
  bool OwnsHud() const override { return true; }
  std::string_view EnemyTag() const override;
  void Bind(Action, Button& button, Component& owner, std::function<void()> handler) override;
  void Hold(Object& enemy, float seconds) override;
};

class PlayerMove : public FighterMove {
 public:
  void OnCreate() override;
  void OnFrame(float) override;
};

class PlayerUltimate : public FighterUltimate {
 private:
  void SeizeEnemy() override;
  void ReleaseEnemy() override;
  EnemyMove* ChooseEnemy() const;

  Ref<EnemyMove> held_;
};

// Applies the upgrade level of the fighter in use.
class PlayerTingkatKemampuan : public Component {
 public:
  void OnStart() override;

 private:
  void EksekusiUpgrade();
};

class PlayerSkin : public Component {
 public:
  Wardrobe wardrobe;
  Ref<Rig> renderer;

  // A fighter or a skin that does not exist changes nothing.
  void TerapkanSkin(int karakter, int indexSkin);

  void OnStart() override;
};

class PlayerKeluarMap : public ArenaGuard {
 private:
  const Object* Target() const override {
    return scene().Instance<UIManager>()->targetTeleportBalikKeMap;
  }
};

}  // namespace game
