/*
 * Binds each fighter's ultimate button to a call in OnStart, and runs the effect from that call's
 * handler. One handler only spawns through the inherited SpawnMangga. The other picks the nearest
 * object with the enemy's tag and hands it to a routine that moves it up and back over several
 * frames.
 */
#include "game/online_skills/ultimate_add_ons.h"

#include "game/fighter/tag_karakter.h"
#include "game/online/photon_fighter.h"
#include "game/skills/handling.h"

namespace game {

void PhotonKarakterPakTirupUltimatespawnMangga::OnStart() {
  OnlineFighter(*this).BindCall(calls::kSpawnMangga, *hud().btnSkillUltimate, *this,
                                [this] { SpawnMangga(); });
}

void PhotonKarakterKuswetUlti::OnStart() {
  PhotonFighter& online = OnlineFighter(*this);
  online.ShareEnemyTag(calls::kKirimUltiKuswet);
  online.BindCall(calls::kEksekusiUltiKuswet, *hud().btnSkillUltimate, *this,
                  [this] { EksekusiUltiKuswet(); });
}

void PhotonKarakterKuswetUlti::EksekusiUltiKuswet() {
  if (Object* musuh = NearestTagged(object(), fighter().EnemyTag(), jarakDeteksi)) {
    musuh->Spawn(efekAngkat).DestroyAfter(durasiNaik);
    Run(MusuhNaikDanJatuh(musuh));
  }
}

Routine PhotonKarakterKuswetUlti::MusuhNaikDanJatuh(Ref<Object> musuh) {
  const Vec2 start = musuh->Position();
  const Vec2 top = start + Vec2{0, jarakNaik};
  co_await Geser(musuh, start, top, durasiNaik);
  co_await Geser(musuh, top, start, durasiJatuh);
}

Routine PhotonKarakterKuswetUlti::Geser(Ref<Object> musuh, Vec2 from, Vec2 to, float durasi) {
  // The ref is tested again after each wait, since the victim may be destroyed in the air. A
  // `durasi` of 0 skips the loop, so nothing divides by it.
  for (float time = 0; musuh && time < durasi; time += game().clock().FrameTime()) {
    PlaceClear(*musuh, Lerp(from, to, time / durasi));
    co_await NextFrame();
  }
  // The last pass stops short of the full fraction; without this the victim would end slightly off
  // `to`.
  if (musuh) PlaceClear(*musuh, to);
}

}  // namespace game
