#pragma once

#include "engine/ui/joystick.h"
#include "game/common/engine.h"
#include "game/common/health_bar.h"

namespace game {

// The player's side of a match's HUD, offline and online. It only holds references.
class UIManager : public Component {
 public:
  Ref<Object> targetTeleportBalikKeMap;
  Ref<Button> btnJump;
  Ref<Joystick> joystickMove;

  Ref<Button> btnOnPukul;
  Ref<Button> btnOnS1;
  Ref<Label> textCdS1;
  Ref<Button> btnOnS2;
  Ref<Label> textCdS2;
  Ref<Button> btnOnS3;
  Ref<Label> textCdS3;
  Ref<Joystick> UlpoS2joystick;

  Ref<Button> btnSkillUltimate;
  Ref<Graphic> mainBarEnergy;
  Ref<Object> objPanelUltimate;
  Ref<Object> objPanelUltimateEnemy;
  Ref<Object> objanimbotol;

  // Holds `mainBar` and `delayedBar`; its object is kept over the fighter's head. Online, every
  // fighter has a bar of its own instead.
  Ref<HealthBar> healthBar;
  Ref<Label> textNyawa;
  Ref<Label> textJumlahMedkit;
  Ref<Button> btnMedkit;
  Ref<Object> objPanelDead;
  Ref<Object> objanimbotolhealth;

  Ref<Button> btnOnPanelEmoji;
  Template objBtnPlayEmoji;
  Ref<Object> t4DuplikatEmoji;
  Ref<Object> objBelumPunya;

  Ref<Button> btnOnPanelKatakata;
  Template btnPlayAudioKataKata;
  Ref<Object> t4DuplikatKatakata;
  std::vector<std::string> selectedAudioClips;

  // A kill notice holds a portrait in its first child, and a sound source.
  Template objNotifKill;
  Ref<Object> t4NotifKill;
  // By roster index.
  std::vector<Ref<SoundSource>> suaraDeadNotif;
  std::vector<std::string> karakterSprite;

  void OnCreate() override { scene().ClaimInstance(*this); }
};

// The villain's side of a duel's HUD.
class UIManagerEnemy : public Component {
 public:
  Ref<Object> targetTeleportBalikKeMap;
  // Empty in Bantai mode, as is `textNyawa`.
  Ref<HealthBar> healthBar;
  Ref<Object> tengahArea;
  Ref<Label> textNyawa;

  void OnCreate() override {
    if (!scene().ClaimInstance(*this)) object().Destroy();
  }
};

}  // namespace game
