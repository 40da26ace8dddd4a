#pragma once

#include "game/fighter/fighter.h"
#include "game/fighter/health.h"

namespace game {

// The health of a player's fighter, with its share of the HUD: medkits, bottles, the death panel.
class FighterHealth : public Health {
 public:
  void PakaiMedkit() override;

  void OnStart() override;
  // Only the player's own copy picks up bottles and takes blows.
  void OnContactBegin(Object& other) override;

 protected:
  Fighter& fighter() const { return object().Get<Fighter>(); }
  UIManager& hud() const { return *scene().Instance<UIManager>(); }

  virtual void TambahMedkit();
  void ShowPanelDead(bool shown);
  // With the portrait and the cry of the fighter who fell.
  void NotifKill(int karakter);

 private:
  void UpdateTextJumlahMedkit();
};

// Takes a bottle out of the arena and shows the HUD's `notice` of it for three seconds.
void PickUpBottle(Component& picker, Object& bottle, Object& notice);

}  // namespace game
