#include "game/online/photon_player_move.h"

#include "game/fighter/fighter_ultimate.h"
#include "game/online/photon_fighter.h"

namespace game {

void PhotonPlayerMove::OnStart() {
  FighterMove::OnStart();
  ViewOf(*this).On(calls::kSetAnimDanRotasi, *this, &PhotonPlayerMove::SetAnimDanRotasi);
}

void PhotonPlayerMove::OnPhysicsStep() {
  // A pinned body meets no wall, so a throw would carry it out of the arena.
  if (rb2D->kinematic) rb2D->velocity = {};
  if (IsLocked()) return;
  if (OwnsHud()) {
    FighterMove::OnPhysicsStep();
  } else {
    StopIfHeld();
  }
}

void PhotonPlayerMove::OnFrame(float dt) {
  anim->SetBool(parameters::kPusing, kenaTendangan);
  if (IsLocked()) return anim->SetBool(parameters::kJalan, false);
  if (!OwnsHud()) return Glide(dt);
  if (StopIfHeld()) return;
  ReadInput();
  ViewOf(*this).Send(calls::kSetAnimDanRotasi, sedangJalan, dirX);
}

void PhotonPlayerMove::SetAnimDanRotasi(bool jalan, float arah) {
  sedangJalan = jalan;
  dirX = arah;
  anim->SetBool(parameters::kJalan, jalan);
  Turn(arah);
}

void PhotonPlayerMove::Glide(float dt) {
  constexpr float kGlideSpeed = 10;
  const auto& streamed = ViewOf(*this).Streamed();
  // An ultimate stays where it landed, beside the victim as this client has it.
  if (!streamed || object().Get<FighterUltimate>().sedangUltimate) return;
  object().SetPosition(Lerp(object().Position(), streamed->position, Clamp01(dt * kGlideSpeed)));
  // A walker's facing comes sooner by call.
  if (dirX == 0) object().mirrored = streamed->mirrored;
}

void PhotonPlayerMove::Jump() {
  if (!IsLocked()) FighterMove::Jump();
}

void PhotonPlayerMove::OnKenaTendangan(float jeda) {
  if (!kenaTendangan) Run(ProsesKenaTendangan(jeda));
}

Routine PhotonPlayerMove::ProsesKenaTendangan(float jeda) {
  kenaTendangan = true;
  co_await Seconds(jeda);
  kenaTendangan = false;
}

void PhotonPlayerMove::MulaiDiUltimate() {
  ++ultimateHolds_;
  auto& body = object().Get<Body>();
  body.velocity = {};
  body.kinematic = sedangDiUltimate = true;
}

void PhotonPlayerMove::AkhiriDiUltimate() {
  if (--ultimateHolds_ == 0) object().Get<Body>().kinematic = sedangDiUltimate = false;
}

}  // namespace game
