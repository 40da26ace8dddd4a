#pragma once

#include "game/fighter/fighter_move.h"

namespace game {

// The owner's copy walks by the stick; the others glide after its streamed position. While a copy
// is locked or held, it moves by this client's physics alone.
class PhotonPlayerMove : public FighterMove {
 public:
  bool kenaTendangan = false;

  // The movement lock. Ignored while one is running.
  void OnKenaTendangan(float jeda);
  // An enemy's ultimate takes hold, or lets go. Two may hold at once.
  void MulaiDiUltimate();
  void AkhiriDiUltimate();
  void Jump() override;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame(float dt) override;

 private:
  bool IsLocked() const { return kenaTendangan || sedangDiUltimate; }
  void SetAnimDanRotasi(bool jalan, float arah);
  void Glide(float dt);
  Routine ProsesKenaTendangan(float jeda);

  int ultimateHolds_ = 0;
};

}  // namespace game
