/*
 * Plays an offline match through touches alone: one finger holds the stick while another taps
 * buttons. Each frame lifts the last tap, steers by the gap to the nearest living villain, now and
 * then presses a button, and only then advances the game. The walking finger stays down between
 * frames, so `direction_` has to match what it is doing.
 */
#include "drive/scripted_player.h"

#include "engine/ui/stage.h"
#include "game/common/layers.h"
#include "game/duel/player_health.h"
#include "game/fighter/tag_karakter.h"

namespace drive {

using namespace game;

namespace {

constexpr Input::Finger kThumb = -3;
constexpr Input::Finger kWalkingThumb = -4;
constexpr int kFramesBetweenPresses = 20;
constexpr float kCloseEnough = 5;
constexpr float kWorthAttacking = 16;

float Gap(const Object& from, const Object& to) { return to.Position().x - from.Position().x; }

// Null when no villain is left standing; on a tie the first one found stays.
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
    // Frames 0, 20, 40 and so on may press, which is three times a second.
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
  // Turns even at close range: with a gap of -3 and an unmirrored fighter, it steps left though 3
  // is within `kCloseEnough`.
  const bool facesAway = std::abs(gap) > 1 && fighter.mirrored != (gap < 0);
  const bool walks = std::abs(gap) > kCloseEnough || facesAway;
  Steer(walks ? std::copysign(1.f, gap) : 0);
}

void ScriptedPlayer::Steer(float direction) {
  // An unchanged direction leaves the finger where it is, so the stick stays held.
  if (std::exchange(direction_, direction) == direction) return;
  Input& input = driver_.game().input();
  input.Lift(kWalkingThumb);
  if (direction == 0) return;
  const Joystick& stick = *driver_.game().scene().Instance<UIManager>()->joystickMove;
  driver_.LayOut();
  // The thumb lands on the stick's centre first, then the same finger moves out by `reach`.
  for (const float tilt : {0.f, direction}) {
    input.Touch(kWalkingThumb, ScreenFrame(stick.object()).Point({tilt * stick.reach, 0}));
  }
}

Object* ScriptedPlayer::ChooseButton(const Object& fighter, const Object* villain) {
  const UIManager& hud = *driver_.game().scene().Instance<UIManager>();
  const auto& health = fighter.Get<Health>();
  if (health.sedangDead || !villain) return nullptr;
  // Comes before the range check, so a medkit can be used at any distance.
  if (health.jumlahStokMedkit > 0 && health.jumlahDarah < health.jumlahMaxDarah - Health::kMedkit) {
    return &hud.btnMedkit->object();
  }
  if (std::abs(Gap(fighter, *villain)) > kWorthAttacking) return nullptr;

  const std::array attacks{hud.btnOnPukul, hud.btnOnS1, hud.btnOnS2, hud.btnOnS3,
                           hud.btnSkillUltimate};
  // The turn carries over between calls and skips unlit buttons: at 3 with `btnOnS3` dark, a lit
  // ultimate is pressed and the next search starts at `btnOnPukul`.
  for (size_t tried = 0; tried < attacks.size(); ++tried) {
    const Button& button = *attacks[nextAttack_++ % attacks.size()];
    if (IsLit(button)) return &button.object();
  }
  return nullptr;
}

ScriptedPlayer::Outcome ScriptedPlayer::Play(double seconds) {
  constexpr int kFramesBetweenLooks = 30;
  const Scene& scene = driver_.game().scene();
  const double end = secondsPlayed() + seconds;
  Outcome outcome = Outcome::Undecided;
  // Time is checked only every 30 frames, so 0.7 seconds plays a full one.
  while (outcome == Outcome::Undecided && secondsPlayed() < end) {
    for (int i = 0; i < kFramesBetweenLooks; ++i) Frame();
    if (scene.Find("panelWinner")) outcome = Outcome::Win;
    if (scene.Find("panelDefeat")) outcome = Outcome::Defeat;
  }
  Steer(0);
  return outcome;
}

}  // namespace drive
