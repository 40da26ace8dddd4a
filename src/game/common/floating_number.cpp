#include "game/common/floating_number.h"

namespace game {

namespace {

// Around each number, in ems, so that neighbours never touch.
constexpr float kSela = 0.12f;
// A repeat this soon after a number on the same spot joins it.
constexpr float kGabung = 0.25f;
constexpr float kPop = 0.14f;
constexpr float kPopDari = 0.65f;
constexpr float kMulaiPudar = 0.6f;

// At least as wide as the drawing of each character of a number, in ems.
float LebarEm(std::string_view text) {
  float width = 0;
  for (const char c : text) width += c == '.' ? 0.32f : c == '-' ? 0.42f : 0.62f;
  return width;
}

}  // namespace

void AngkaMelayang::OnCreate() {
  lahir_ = muncul_ = game().clock().now();
  if (AngkaMelayang* newest = scene().Instance<AngkaMelayang>()) lebihLama_ = *newest;
  scene().ReplaceInstance(*this);
}

float AngkaMelayang::Umur() const {
  return static_cast<float>(ToSeconds(game().clock().now() - lahir_));
}

// It only ever grows up to its full size, so that its room is known from the start.
float AngkaMelayang::Besar() const {
  const float t = Clamp01(static_cast<float>(ToSeconds(game().clock().now() - muncul_)) / kPop);
  return Lerp(kPopDari, 1.f, 1 - (1 - t) * (1 - t));
}

Rect AngkaMelayang::KotakDengan(float angkat) const {
  const Label* label = naik ? naik->FindBeneath<Label>() : nullptr;
  if (!label) return {};
  const TextStyle& style = label->style;
  const Vec2 ems{LebarEm(label->text) + 2 * (style.outline + kSela), 1 + 2 * kSela};
  const Affine frame = object().WorldFrame() *
                       Affine::From(awal + Vec2{0, kNaik * Umur() + angkat}, miring) *
                       label->object().LocalFrame();
  return frame.Bounds(Rect::Around({}, ems * style.size));
}

Rect AngkaMelayang::Kotak() const { return KotakDengan(angkat_); }

bool AngkaMelayang::Mengulang(const AngkaMelayang& lebihBaru) const {
  const Label* mine = naik ? naik->FindBeneath<Label>() : nullptr;
  const Label* theirs = lebihBaru.naik ? lebihBaru.naik->FindBeneath<Label>() : nullptr;
  return mine && theirs && mine->text == theirs->text && mine->style.color == theirs->style.color &&
         ToSeconds(lebihBaru.lahir_ - lahir_) <= kGabung && Kotak().Overlaps(lebihBaru.Kotak());
}

void AngkaMelayang::Susun() {
  if (!naik) return;
  // Newest first.
  std::vector<AngkaMelayang*> others;
  for (AngkaMelayang* other = lebihLama_.get(); other; other = other->lebihLama_.get()) {
    if (other->IsShowing() && other->naik) others.push_back(other);
  }
  for (AngkaMelayang* older : others) {
    if (!older->Mengulang(*this)) continue;
    gabung_ = true;
    naik->SetActive(false);
    older->muncul_ = game().clock().now();
    older->OnFrameEnd(0);
    return;
  }

  // Each is pushed up clear of every newer one.
  std::vector<Rect> placed{Kotak()};
  for (AngkaMelayang* older : others) {
    const float perUnit = Length(older->object().WorldFrame().yAxis);
    Rect box = older->Kotak();
    for (auto below = placed.begin(); perUnit > 0 && below != placed.end();) {
      if (!below->Overlaps(box)) {
        ++below;
        continue;
      }
      older->angkat_ += (below->max.y - box.min.y) / perUnit + 0.001f;
      box = older->Kotak();
      below = placed.begin();
    }
    placed.push_back(box);
    older->OnFrameEnd(0);
  }
  OnFrameEnd(0);
}

void AngkaMelayang::OnFrameEnd(float) {
  if (!naik) return;
  const float umur = Umur();
  const float size = Besar();
  naik->localPosition = awal + Vec2{0, kNaik * umur + angkat_};
  naik->angle = miring;
  naik->scale = {size, size};
  naik->tint.a = Clamp01((kUmur - umur) / (kUmur - kMulaiPudar));
}

}  // namespace game
