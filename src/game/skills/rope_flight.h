#pragma once

#include "engine/render/line.h"
#include "game/fighter/fighter.h"

namespace game {

// Each push of its own stick shoots a rope at a wall, and the fighter flies along the ropes in
// turn. It has no button and no countdown; skill 3 and the ultimate cut it short.
class UlpoS2 : public FighterPart {
 public:
  static constexpr size_t kRopes = 4;
  // The animator's trigger for brushing past an enemy.
  static constexpr const char* kGesekan = "gesekan";

  // A rope's object is put at its far end, pointing away, to carry the hook.
  std::array<Ref<Line>, kRopes> tali;
  Ref<SoundSource> audioKabeel;
  // This close to a rope's end, the flight moves on to the next.
  float batasJarakKeUjungTali = 20;
  float kecepatanTerbang = 30;

  void MatikanSemuaSkill();

  void OnStart() override;
  void OnFrame(float) override;
  void OnFrameEnd(float) override;

 protected:
  // The player's own doings, which a room has to pass on. `arah` has length 1, or 0 at rest.
  virtual void OnStick(Vec2 /*arah*/) {}
  virtual void OnShoot(Vec2 ujung) { TambahkanTali(ujung); }
  virtual void OnCancel() { MatikanSemuaSkill(); }

  // With every rope in use, the oldest makes way.
  void TambahkanTali(Vec2 targetPos);
  void GantikanTali(Vec2 targetPos);

  // The seconds after which a rope whose end cannot be reached is given up.
  float longestRope = INFINITY;

 private:
  Vec2 UjungTali(Vec2 arah) const;
  // Faster the more ropes are in use.
  void UpdateKecepatanTerbang();
  bool IsNear(Vec2 ujung) const;
  bool IsBrushingEnemy() const;
  Routine TerbangMelaluiTali();
  void LepasTali();

  Ref<Animator> anim;
  // Oldest first.
  std::vector<Vec2> titikTargetTali;
  bool joystickDilepas = true;
  RoutineHandle terbang_;
};

}  // namespace game
