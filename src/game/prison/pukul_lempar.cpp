#include "game/prison/pukul_lempar.h"

#include "engine/render/camera.h"
#include "game/prison/pruwik_health.h"

namespace game {

namespace {

// A body this near to where the finger wants it has caught up.
constexpr float kCaughtUp = 0.01f;

void Lukai(const Object& pruwik, const Template& efek) {
  Scene& scene = pruwik.game().scene();
  scene.Instance<PruwikHealth>()->KuranginDarah(1);
  if (efek) scene.Spawn(efek, pruwik.Position()).DestroyAfter(0.7);
}

}  // namespace

void KarakterBisaDipukul::OnFrame(float) {
  if (Ditekan(object().Get<Collider>()) && jeda_.Lewat(game().clock(), delayPukul)) {
    Dipukul(TitikJari(game()));
  }
}

void KarakterBisaDipukul::Dipukul(Vec2 titik) {
  object().Get<Body>().AddImpulse(Normalized(object().Position() - titik) * kekuatanPukul);
  log().Info("Karakter dipukul!");
  if (anim) anim->SetTrigger("kena pukul");
  suaraTinju->Play();
  Lukai(object(), prbEfekPukulan);
}

void CameraShake::OnFrame(float dt) {
  Vec2 getar;
  if (currentShakeDuration > 0) {
    getar = random().InsideUnitCircle() * shakeMagnitude;
    currentShakeDuration -= dt;
  }
  object().SetPosition(originalPosition + getar);
}

void PegangDanLempar::OnStart() {
  rb = object().Get<Body>();
  cameraShake = scene().Instance<Camera>()->object().Find<CameraShake>();
}

void PegangDanLempar::Pegang() {
  rb->velocity = ayunan_ = {};
  rb->gravityScale = 0;
  rb->fixedRotation = true;
  sedangDilempar = false;
  titikPegang_ = object().Position();
}

void PegangDanLempar::Seret(Vec2 tujuan) {
  const Vec2 posisi = object().Position();
  if (Distance(posisi, tujuan) > kCaughtUp) {
    ayunan_ = tujuan - posisi;
    waktuAyunan_ = game().clock().now();
  }
  // After a tap the punch's push is let go with the finger; it must not bend a real throw.
  constexpr float kLongestTap = 0.5f;
  if (Distance(titikPegang_, tujuan) > kLongestTap) rb->velocity = {};

  const Shape kotak = Shape::Box(object().Get<Collider>().Bounds().Size());
  const bool bebas = game().physics().Overlap(kotak, tujuan, layerTembok).empty();
  rb->MoveTo(bebas ? tujuan : posisi);
}

// The body catches up with the finger in a single step, often just before the lift is reported.
// A flick then still goes the way it was swung.
Vec2 PegangDanLempar::ArahLempar(Vec2 tujuan) const {
  constexpr double kFlickSeconds = 0.1;
  const Vec2 sisa = tujuan - object().Position();
  if (Length(sisa) > kCaughtUp) return Normalized(sisa);
  const bool diayun = game().clock().now() - waktuAyunan_ <= ToTicks(kFlickSeconds);
  return diayun ? Normalized(ayunan_) : Vec2{};
}

void PegangDanLempar::Lepas(Vec2 tujuan) {
  rb->gravityScale = 1;
  rb->fixedRotation = false;
  const Vec2 arah = ArahLempar(tujuan);
  if (anim) anim->SetTrigger("mental");
  if (arah.x != 0) {
    object().mirrored = arah.x > 0;
    object().angle = 0;
  }
  if (arah != Vec2{}) game().speaker().Play("sfx/throw");
  rb->AddImpulse(arah * forceMultiplier);
  sedangDilempar = true;
}

void PegangDanLempar::OnCollision(const Collision& collision) {
  if (!sedangDilempar || !(collision.other.layer & layerTembok)) return;
  sedangDilempar = false;
  suaraTembok->Play();
  if (cameraShake) cameraShake->Shake();
  const Vec2 pantul = rb->velocity - collision.normal * (2 * Dot(rb->velocity, collision.normal));
  rb->velocity = pantul * 0.1f;
  Lukai(object(), prbEfekPecahanBatu);
}

}  // namespace game
