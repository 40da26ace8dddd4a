/*
 * Shows health as one fill that changes at once and another that slides down after it, moves a bar
 * clear of its neighbour, and spawns the number for a health change. Every running slide reads the
 * same targetHealth, so a newer value redirects the older ones. Ikuti stores the wanted place in
 * tempat_, which the neighbour reads instead of the shifted position.
 */
#include "game/common/health_bar.h"

#include "game/common/floating_number.h"

namespace game {

void HealthBar::UpdateHealthBar(float health) {
  targetHealth = mainBar->fill = health;
  Run(AnimateDelayedBar());
}

// Each change starts one of these, and those that overlap speed the slide up together.
Routine HealthBar::AnimateDelayedBar() {
  // Easing alone would never quite arrive.
  constexpr float kArrived = 0.0005f;
  co_await Seconds(0.1);
  // Slides down only: after a gain the loop is skipped and the fill jumps up to the target.
  while (delayedBar->fill > targetHealth + kArrived) {
    const float step = Clamp01(game().clock().FrameTime() * lerpSpeed);
    delayedBar->fill = Lerp(delayedBar->fill, targetHealth, step);
    co_await NextFrame();
  }
  delayedBar->fill = targetHealth;
}

void HealthBar::Ikuti(Vec2 tempat) {
  // Closer than this, the bars begin to part, so that they never jump.
  constexpr float kMulaiMenjauh = 2;
  constexpr float kSela = 0.3f;
  tempat_ = tempat;
  if (!tetangga || !tetangga->object().IsActive()) return object().SetPosition(tempat);
  const Rect mine = {kotak.min + tempat, kotak.max + tempat};
  const Rect theirs = {tetangga->kotak.min + tetangga->tempat_,
                       tetangga->kotak.max + tetangga->tempat_};
  const float gap = std::max(mine.min.x - theirs.max.x, theirs.min.x - mine.max.x);
  // 0 at a gap of 2 or more, 0.5 at a gap of 1, and 1 once the boxes meet or overlap sideways.
  const float parting = Clamp01((kMulaiMenjauh - gap) / kMulaiMenjauh);
  const float above = mine.Centre().y - theirs.Centre().y;
  // The side is chosen only while the bars are well apart, so they cannot swap places when close.
  if (parting == 0) sisi_ = above >= 0 ? 1 : -1;
  const float needed = (mine.Size().y + theirs.Size().y) / 2 + kSela;
  const float shortBy = std::max(0.f, needed - sisi_ * above);
  object().SetPosition(tempat + Vec2{0, sisi_ * shortBy * parting});
}

void SpawnTextDarah(const Template& prbTextDarah, const Object& over, HealthChange change,
                    float amount) {
  if (!prbTextDarah) return;
  Object& number = over.game().scene().Spawn(prbTextDarah, over.Position() + Vec2{0, 1});
  number.DestroyAfter(1);
  auto* label = number.FindBeneath<Label>();
  if (!label) return over.game().log().Info("null text nya");
  const bool loss = change == HealthChange::Loss;
  label->text = fmt::format("{}{}", loss ? '-' : '+', amount);
  label->style.color = loss ? Color{1, 0, 0} : Color{0, 1, 0};
  // Comes last, because Susun measures the text and compares text and colour with older numbers.
  if (auto* angka = number.Find<AngkaMelayang>()) angka->Susun();
}

}  // namespace game
