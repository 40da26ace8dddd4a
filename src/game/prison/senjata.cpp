/*
 * Covers guns, their bullets and the bar that hands guns out. A button replaces the current gun
 * with a new one at the spawn point. A gun at rest turns to the nearest enemy, and a carried one
 * fires at intervals, passing its damage to each bullet. The bullet applies that damage on contact
 * through Hantam.
 */
#include "game/prison/senjata.h"

#include "game/common/layers.h"
#include "game/prison/hantam.h"

namespace game {

void Peluru::OnContactBegin(Object& other) {
  const bool kenaMusuh = other.tag() == tags::kEnemy;
  // Contacts with anything but an enemy or a wall are ignored, so the bullet flies on.
  if (!kenaMusuh && other.tag() != tags::kWall) return;
  const Vec2 posisi = object().Position();
  if (const Template& efek = kenaMusuh ? efekKenaEnemy : efekKenaTembok)
    scene().Spawn(efek, posisi);
  if (kenaMusuh) Hantam(other, posisi, knockbackForce, dmgPeluru);
  object().Destroy();
}

void SenjataOtomatis::OnFrame(float dt) {
  // The base goes first, as it settles whether the gun is held and turns it through Seret; the
  // shot below then uses this frame's aim.
  BisaDiseret::OnFrame(dt);
  if (!sedangDiseret()) {
    RotasiKeMusuhTerdekat();
  } else if (jeda_.Lewat(game().clock(), jedaTembakan)) {
    Tembak();
  }
}

void SenjataOtomatis::Seret(Vec2 tujuan) {
  // A finger right on the pivot gives no direction, so the gun keeps its aim.
  constexpr float kOnThePivot = 0.05f;
  object().SetPosition(tujuan);
  // The offset runs from finger to gun, so its negative points at the finger. Grabbed at x = 5
  // with the gun at x = 2, the offset is -3 and the gun faces right. It is fixed at the grab, so
  // the aim holds for the whole carry.
  if (Length(offset()) > kOnThePivot) Arahkan(-offset());
}

void SenjataOtomatis::Arahkan(Vec2 arah) {
  object().angle = AngleOf(arah);
  // The grip stays underneath when it points left.
  object().scale.y = arah.x < 0 ? -1 : 1;
}

void SenjataOtomatis::RotasiKeMusuhTerdekat() {
  // With no enemy left the gun keeps its last angle.
  if (const Object* musuh = CariMusuhTerdekat()) Arahkan(musuh->Position() - object().Position());
}

Object* SenjataOtomatis::CariMusuhTerdekat() const {
  const std::vector<Object*> semua = scene().AllTagged(tags::kEnemy);
  const auto jarak = [this](Object* each) {
    return Distance(each->Position(), object().Position());
  };
  // The empty case is taken out first because `std::ranges::min` needs at least one element.
  return semua.empty() ? nullptr : std::ranges::min(semua, {}, jarak);
}

void SenjataOtomatis::Tembak() {
  if (peluruPrefab && titikTempatTembakan) {
    const Vec2 arah = titikTempatTembakan->Right();
    Object& peluru = scene().Spawn(peluruPrefab, {titikTempatTembakan->Position(), AngleOf(arah)});
    peluru.Get<Peluru>().dmgPeluru = dmgPeluru;
    if (auto* body = peluru.Find<Body>()) body->velocity = arah * kecepatanPeluru;
  }
  if (objEfekTembak) {
    objEfekTembak->SetActive(true);
    After(0.2, [this] { NonaktifkanEfekTembak(); });
  }
  if (suaraTembakan) suaraTembakan->Play();
  if (auto* anim = object().Find<Animator>()) anim->SetTrigger("tembak");
}

void SpawnerSenjataDenganButton::OnStart() {
  for (int id = 0; id < std::ssize(buttons); ++id) {
    // The id is captured by value, so each button keeps its own number after the loop moves on.
    buttons[id]->clicked.Connect(*this, [this, id] { SpawnSenjata(id); });
  }
}

void SpawnerSenjataDenganButton::SpawnSenjata(int id) {
  // Checked before the old gun is destroyed, so a button without a prefab leaves the player armed.
  if (!IsIndexOf(prefabSenjata, id)) return log().Warning("ID senjata tidak valid!");
  if (senjataAktif) senjataAktif->Destroy();
  senjataAktif = scene().Spawn(prefabSenjata[id], spawnPoint->Position());
}

}  // namespace game
