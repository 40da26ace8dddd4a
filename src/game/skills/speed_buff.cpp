/*
 * The speed and its display last equally long but run apart: FighterMove is handed the duration,
 * and a routine here times the display.
 */
#include "game/skills/speed_buff.h"

#include "game/fighter/fighter_move.h"

namespace game {

void SpeedBuff::EksekusiSkill() {
  if (sedangCd) return;
  Skill::EksekusiSkill();
  object().Get<FighterMove>().BoostSpeed(factor_, waktuSkill);
  // If the countdown was cleared early, the previous display may still be running, and its end
  // would hide the new one too soon.
  showing_.Stop();
  showing_ = Run(ResetSkillSetelahWaktu());
}

Routine SpeedBuff::ResetSkillSetelahWaktu() {
  Show(true);
  co_await Seconds(waktuSkill);
  Show(false);
}

void SpeedBuff::Show(bool on) {
  if (tahanPose_) anim->SetBool(WordOf(slot), on);
  objEfek->SetActive(on);
}

void PutarBalingBaling::OnFrame(float dt) {
  sudut_ = std::fmod(sudut_ + kecepatanPutar * dt, 360.f);
  object().scale.x = std::cos(Radians(sudut_));
}

}  // namespace game
