/*
 * Gives a body a springy feel in two independent parts. The body part works in the physics step,
 * where it caps the speed, detects jolts and turns itself upright, and it leaves the velocity
 * behind for the collision sound to use. The limb part simulates one swinging tip at the end of
 * each frame, and Draw strings beads along a curve to that tip.
 */
#include "game/prison/badan_kenyal.h"

#include "engine/render/painter.h"

namespace game {

void BadanKenyal::OnPhysicsStep() {
  constexpr float kRighting = 45;
  constexpr float kJolt = 9;
  Body& body = object().Get<Body>();
  body.velocity = Shortened(body.velocity, kecepatanMaks);
  // The capped velocity is compared with the capped one of the step before, so a push far over the
  // limit counts only up to `kecepatanMaks`.
  if (Distance(body.velocity, kecepatanLalu_) > kJolt) object().Get<Animator>().SetTrigger("kaget");
  kecepatanLalu_ = body.velocity;

  // The remainder lies between -180 and 180, so the body turns back the short way: at 350 with a
  // rest angle of 0 it is -10, not 350. Mirroring reverses the sense of the turn, hence the sign.
  const float miring = std::remainder(object().angle - sudutDiam, 360.f);
  body.angularVelocity += (object().mirrored ? miring : -miring) * kRighting * kPhysicsStep;
}

void BadanKenyal::OnCollision(const Collision& collision) {
  constexpr float kSoftest = 4;
  constexpr float kLoudest = 25;
  // Only the part of the stored velocity that runs against the normal counts, so sliding along a
  // surface is silent. A speed of 10 straight in plays at volume 10 / 25 = 0.4.
  const float benturan = -Dot(kecepatanLalu_, collision.normal);
  if (benturan > kSoftest) game().speaker().Play("sfx/boing", Clamp01(benturan / kLoudest));
}

void BadanKenyal::OnFrameEnd(float) {
  const Vec2 posisi = object().DrawnPosition();
  // The shadow shrinks as the body rises: 4 units above it the scale is 1, and 12 units above it
  // 0.5.
  const float besar = 1.25f - (posisi.y - bayangan->localPosition.y) / 16;
  bayangan->localPosition.x = posisi.x;
  bayangan->scale = {besar, besar};
}

void AnggotaLentur::OnStart() {
  posisiUjung_ = bone->Position();
  panjangDiam_ = Distance(object().Position(), posisiUjung_);
}

void AnggotaLentur::OnFrameEnd(float dt) {
  constexpr float kStiffness = 420;
  constexpr float kDamping = 11;
  // The spring would blow up in a longer step.
  constexpr float kLongestStep = 1.f / 30;
  constexpr float kLongestLag = 2.5f;
  dt = std::min(dt, kLongestStep);
  const Vec2 sasaran = bone->DrawnPosition();
  // The speed is updated first and the new speed then moves the tip; this order keeps a stiff
  // spring steadier than the reverse.
  lajuUjung_ += ((sasaran - posisiUjung_) * kStiffness - lajuUjung_ * kDamping) * dt;
  // However fast the bone moves, the tip is drawn in to at most 2.5 units from it.
  posisiUjung_ = sasaran + Shortened(posisiUjung_ + lajuUjung_ * dt - sasaran, kLongestLag);

  const bool teregang = Distance(object().Position(), bone->Position()) > panjangDiam_ + 1.5f;
  if (teregang && game().input().pointer().released) game().speaker().Play("sfx/boing");
}

void AnggotaLentur::Draw(Painter& painter) const {
  constexpr float kBeadsPerUnit = 14;
  constexpr int kMostBeads = 400;
  constexpr int kStripes = 7;
  // The tip is kept in world space, but the beads are placed in the object's own frame.
  const Affine toLocal = object().WorldFrame().Inverse();
  const Vec2 akhir = toLocal.Direction(posisiUjung_ - object().DrawnPosition());
  const float panjang = Length(akhir);
  // Slack, it sags at the elbow; taut, it runs straight and thin.
  const float kendur = Clamp01(panjangDiam_ / std::max(panjang, panjangDiam_));
  const Vec2 siku = akhir / 2 + Vec2{0.3f, -0.4f} * kendur;
  const int jumlah = std::clamp(static_cast<int>(panjang * kBeadsPerUnit), 8, kMostBeads);

  // All the outline beads go down before the striped ones; in a single pass each outline would
  // cover part of the bead before it.
  for (const bool tepi : {true, false}) {
    for (int i = 0; i < jumlah; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(jumlah);
      // The thinning is greatest at the middle and nil at both ends. Stretched to twice its rest
      // length, `kendur` is 0.5 and the middle bead is 0.75 thick.
      const float tebal = 1 - (1 - kendur) * 2 * t * (1 - t);
      const float skala = unit * (tepi ? tebal + 0.32f : tebal);
      // A quadratic Bezier curve from the object's origin to the tip, with the elbow as its
      // control point.
      const Vec2 titik = Lerp(siku * t, Lerp(siku, akhir, t), t);
      painter.Sprite(manik, Affine::From(titik, 0, {skala, skala}),
                     tepi ? garis : belang[static_cast<int>(t * kStripes) % 2]);
    }
  }
  // The curve arrives at the tip along the line from the elbow, so the hand takes that angle.
  const float sudut = ujungBerputar ? AngleOf(akhir - siku) : 0;
  painter.Sprite(ujung, Affine::From(akhir, sudut, {unit, unit}));
}

}  // namespace game
