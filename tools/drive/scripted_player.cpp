#include "drive/scripted_player.h"

#include "engine/ui/stage.h"
#include "game/common/layers.h"
#include "game/duel/player_health.h"
#include "game/fighter/tag_karakter.h"

namespace drive {

using namespace game;

namespace {

constexpr Input::Finger kThumb = -3;
constexpr int kFramesBetweenPresses = 20;
constexpr float kCloseEnough = 5;
constexpr float kWorthAttacking = 16;

float Gap(const Object& from, const Object& to) { return to.Position().x - from.Position().x; }

Object* NearestStandingVillain(const Object& fighter) {
  Object* nearest = nullptr;
  for (Object* villain : RootsTagged(fighter.game().scene(), tags::kEnemy)) {
    if (villain->Get<Health>().sedangDead) continue;
    if (!nearest || std::abs(Gap(fighter, *villain)) < std::abs(Gap(fighter, *nearest)))
      nearest = villain;
  }
  return nearest;
}

bool IsLit(const Button& button) { return button.object().IsActive() && button.IsInteractable(); }

}  // namespace

void ScriptedPlayer::Frame() {
  Input& input = driver_.game().input();
  input.Lift(kThumb);
  if (const Object* fighter = driver_.game().scene().FindTagged(tags::kPlayer)) {
    const Object* villain = NearestStandingVillain(*fighter);
    Walk(*fighter, villain);
    if (const Object* button =
            frames_ % kFramesBetweenPresses == 0 ? ChooseButton(*fighter, villain) : nullptr) {
      driver_.LayOut();
      input.Touch(kThumb, ScreenFrame(*button).origin);
    }
  }
  driver_.Frame();
  ++frames_;
}

void ScriptedPlayer::Walk(const Object& fighter, const Object* villain) {
  const float gap = villain ? Gap(fighter, *villain) : 0;
  const bool facesAway = std::abs(gap) > 1 && fighter.mirrored != (gap < 0);
  const bool walks = std::abs(gap) > kCloseEnough || facesAway;
  driver_.game().input().horizontal = walks ? std::copysign(1.f, gap) : 0;
}

Object* ScriptedPlayer::ChooseButton(const Object& fighter, const Object* villain) {
  const UIManager& hud = *driver_.game().scene().Instance<UIManager>();
  const auto& health = fighter.Get<Health>();
  if (health.sedangDead || !villain) return nullptr;
  if (health.jumlahStokMedkit > 0 && health.jumlahDarah < health.jumlahMaxDarah - Health::kMedkit) {
    return &hud.btnMedkit->object();
  }
  if (std::abs(Gap(fighter, *villain)) > kWorthAttacking) return nullptr;

  const std::array attacks{hud.btnOnPukul, hud.btnOnS1, hud.btnOnS2, hud.btnOnS3,
                           hud.btnSkillUltimate};
  for (size_t tried = 0; tried < attacks.size(); ++tried) {
    const Button& button = *attacks[nextAttack_++ % attacks.size()];
    if (IsLit(button)) return &button.object();
  }
  return nullptr;
}

ScriptedPlayer::Outcome ScriptedPlayer::Play(double seconds) {
  constexpr int kFramesBetweenLooks = 30;
  const Scene& scene = driver_.game().scene();
  for (const double end = secondsPlayed() + seconds; secondsPlayed() < end;) {
    for (int i = 0; i < kFramesBetweenLooks; ++i) Frame();
    if (scene.Find("panelWinner")) return Outcome::Win;
    if (scene.Find("panelDefeat")) return Outcome::Defeat;
  }
  return Outcome::Undecided;
}

}  // namespace drive
