/*
 * Turns pushes of the stick into rope ends and flies the fighter to them in order. OnFrame notices
 * the push, OnShoot passes on the rope's end, and TambahkanTali stores it and starts the flight if
 * none is running. The flight and the drawing in OnFrameEnd share that list of ends, which can
 * change whenever the flight is waiting for the next frame. Reaching the last end or cancelling
 * empties it, which also hides the ropes.
 */
#include "game/skills/rope_flight.h"

#include "game/common/layers.h"
#include "game/fighter/tag_karakter.h"
#include "game/skills/handling.h"

namespace game {

void UlpoS2::OnStart() {
  anim = object().Get<Animator>();
  if (!OwnsHud()) return;
  for (Button* other : {hud().btnOnS3, hud().btnSkillUltimate}) {
    other->clicked.Connect(*this, [this] { OnCancel(); });
  }
  hud().btnOnS2->object().SetActive(false);
  hud().UlpoS2joystick->object().SetActive(true);
}

void UlpoS2::OnFrame(float) {
  if (!OwnsHud()) return;
  const Vec2 arah = Normalized(hud().UlpoS2joystick->Direction());
  const bool atRest = arah == Vec2{};
  OnStick(arah);
  // Shoots only on the frame where the stick leaves its rest: rest, push, push, rest, push shoots
  // on the second and the fifth frame. Holding the stick or turning it while pushed adds no rope.
  if (std::exchange(joystickDilepas, atRest) && !atRest) OnShoot(UjungTali(arah));
}

void UlpoS2::OnFrameEnd(float) {
  for (size_t i = 0; i < kRopes; ++i) {
    Line& rope = *tali[i];
    rope.object().SetActive(i < titikTargetTali.size());
    if (!rope.object().IsSwitchedOn()) continue;
    rope.from = object().DrawnPosition();
    rope.to = titikTargetTali[i];
    rope.object().SetPosition(rope.to);
    // Reads the local position that the line above has just set, so the two must keep this order.
    rope.object().angle = AngleOf(rope.object().localPosition);
  }
}

Vec2 UlpoS2::UjungTali(Vec2 arah) const {
  constexpr float kBeyondAnyWall = 1000;
  constexpr float kIntoThinAir = 10;
  const Vec2 from = object().Position();
  const auto hit = game().physics().CastRay(from, arah, kBeyondAnyWall, layers::kTembok);
  return hit ? hit->point : from + arah * kIntoThinAir;
}

void UlpoS2::TambahkanTali(Vec2 targetPos) {
  if (titikTargetTali.size() == kRopes) {
    GantikanTali(targetPos);
  } else {
    audioKabeel->Play();
    titikTargetTali.push_back(targetPos);
    UpdateKecepatanTerbang();
  }
  // A flight under way picks up the new end by itself; a second routine would move the fighter
  // twice a frame.
  if (!terbang_.IsRunning()) terbang_ = Run(TerbangMelaluiTali());
}

void UlpoS2::GantikanTali(Vec2 targetPos) {
  audioKabeel->Play();
  titikTargetTali.erase(titikTargetTali.begin());
  titikTargetTali.push_back(targetPos);
  UpdateKecepatanTerbang();
}

void UlpoS2::UpdateKecepatanTerbang() {
  // One rope gives 50 and all four give 80, so the field's initial value no longer counts once a
  // rope is shot.
  kecepatanTerbang = 40 + 10 * static_cast<float>(titikTargetTali.size());
}

bool UlpoS2::IsNear(Vec2 ujung) const {
  return Distance(object().Position(), ujung) <= batasJarakKeUjungTali;
}

bool UlpoS2::IsBrushingEnemy() const {
  return std::ranges::any_of(RootsTagged(scene(), fighter().EnemyTag()), [this](Object* musuh) {
    return Distance(musuh->Position(), object().Position()) <= 5;
  });
}

Routine UlpoS2::TerbangMelaluiTali() {
  anim->SetBool(WordOf(Slot::S2), true);
  // Goes by index and asks for the size each time, because a shot during the wait below can add an
  // end or drop the oldest, which would invalidate an iterator.
  for (size_t i = 0; i < titikTargetTali.size(); ++i) {
    // With `longestRope` left infinite, subtracting frame times never lowers it, and only nearness
    // ends the rope.
    for (float left = longestRope; left > 0 && !IsNear(titikTargetTali[i]);) {
      const float dt = game().clock().FrameTime();
      PlaceClear(object(),
                 MoveTowards(object().Position(), titikTargetTali[i], kecepatanTerbang * dt));
      if (IsBrushingEnemy()) anim->SetTrigger(kGesekan);
      left -= dt;
      // Gravity would outgrow the rope's pull short of the roof, and the flight would never end.
      const Weightless hanging(object());
      co_await NextFrame();
    }
  }
  LepasTali();
}

void UlpoS2::LepasTali() {
  titikTargetTali.clear();
  anim->SetBool(WordOf(Slot::S2), false);
}

void UlpoS2::MatikanSemuaSkill() {
  // The flight has to stop before the list is cleared, or it would resume with an index into an
  // empty list.
  terbang_.Stop();
  LepasTali();
  SetVelocity(object(), {});
}

}  // namespace game
