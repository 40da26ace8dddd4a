/*
 * Turns the touch of a named hit object into a reaction and a loss of health, and keeps the bar in
 * step. OnContactBegin looks the name up in the table from Hits, plays the reaction, then hands
 * the damage to KuranginDarah, where invulnerability can stop it. Losses, gains, medkits and
 * revival all pass through SetHealth. The blow that empties the health sets `sedangDead`, which
 * blocks a second OnDeath until Revive clears it.
 */
#include "game/fighter/health.h"

#include "game/duel/player_camera_follow.h"
#include "game/fighter/damage_holder.h"
#include "game/fighter/hit_flash.h"

namespace game {

namespace {

// How far a heavy blow shakes the view, in world units.
constexpr float kGoyangBerat = 0.35f;
constexpr float kGoyangUltimate = 0.45f;
// The end of the name of every ultimate's hit object, offline and online.
constexpr std::string_view kUltimateHit = "skill ultimate";

}  // namespace

void Health::OnContactBegin(Object& other) {
  const auto hit = Hits().find(other.name);
  if (hit == Hits().end()) return;
  // Comes ahead of the invulnerability test, so a blow can still show its reaction when it takes
  // no health.
  React(hit->second, other.Position());
  if (other.name.ends_with(kUltimateHit)) GoyangLayar(game(), kGoyangUltimate);
  if (const auto* holder = other.Find<DamageHolder>()) KuranginDarah(holder->dmg);
}

void Health::React(Reaction reaction, Vec2 from) {
  const bool heavy = reaction == Reaction::Mental;
  anim->SetTrigger(heavy ? parameters::kMental : parameters::kKenaPukul);
  const Vec2 chest = object().Position() + Vec2{0, sedangDead ? -3.f : 0.f};
  const Template& spark = heavy ? efekMental : efekKenaPukul;
  if (spark) scene().Spawn(spark, chest + Shortened(from - chest, 1));
  if (auto* kilat = object().Find<KilatKena>()) kilat->Kilat(heavy);
  if (heavy) GoyangLayar(game(), kGoyangBerat);
}

void Health::KuranginDarah(float dmg) {
  if (!sedangKebal) LoseHealth(dmg);
}

void Health::TambahinDarah(float jumlah) {
  if (!sedangDead) GainHealth(jumlah);
}

void Health::LoseHealth(float dmg) {
  SetHealth(jumlahDarah - dmg);
  // The text gets the full blow: with 30 left, a loss of 50 sets the health to 0 but passes on 50.
  SpawnTextDarah(prbTextDarah, object(), HealthChange::Loss, dmg);
  if (jumlahDarah > 0 || sedangDead) return;
  sedangDead = true;
  anim->SetBool(parameters::kMati, true);
  OnDeath();
}

void Health::GainHealth(float jumlah) {
  SetHealth(jumlahDarah + jumlah);
  SpawnTextDarah(prbTextDarah, object(), HealthChange::Gain, jumlah);
}

void Health::PakaiMedkit() {
  if (jumlahStokMedkit <= 0) return;
  if (suaraHealth) suaraHealth->Play();
  --jumlahStokMedkit;
  SetHealth(jumlahDarah + kMedkit);
  SpawnEfekHealth();
}

void Health::Revive() {
  sedangDead = false;
  anim->SetBool(parameters::kMati, false);
  SetHealth(jumlahMaxDarah);
  game().speaker().Play("sfx/revive");
}

// Two overlapping spans count 1, 2, 1, 0, so the flag falls only at the second end. Each start
// needs exactly one AkhiriKebal.
void Health::MulaiKebal() { sedangKebal = ++kebalSpans_ > 0; }
void Health::AkhiriKebal() { sedangKebal = --kebalSpans_ > 0; }

void Health::SetHealth(float darah) {
  // At 800 of 1000, a medkit of 500 stops at 1000, and the bar gets 1.
  jumlahDarah = std::clamp(darah, 0.f, jumlahMaxDarah);
  if (HealthBar* bar = Bar()) bar->UpdateHealthBar(jumlahDarah / jumlahMaxDarah);
}

void Health::SpawnEfekHealth() {
  if (efekHealthPrefab) object().Spawn(efekHealthPrefab).DestroyAfter(2);
}

void Health::OnFrameEnd(float) {
  HealthBar* bar = Bar();
  if (bar && targetBarDarah) bar->Ikuti(targetBarDarah->DrawnPosition());
}

}  // namespace game
