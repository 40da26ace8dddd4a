#pragma once

#include "game/villains/villain_skill.h"

namespace game {

class EnemyHealth;

// The villain's mind: it chases the player, stops at the distance that suits the skills it has
// ready, and attacks with whichever fits the distance.
class EnemyMove : public Component {
 public:
  Ref<game::EnemyHealth> EnemyHealth;
  Ref<Animator> anim;
  Ref<Object> target;
  // Where either side's ultimate puts the player.
  Ref<Object> targetTeleUltimatePlayer;
  // Further than this from the middle of the arena, it walks back.
  float jarakBatasJauh = 80;
  float kecepatan = 7;
  float batassJarakKeTarget = 0;
  bool isFrozen = false;
  bool sedangJalan = false;
  // Stunned: it neither chases nor attacks, and keeps whatever speed it was given.
  bool sedangMental = false;
  bool sedangDiUltimate = false;
  bool kembaliKeTengah = false;
  // One of a horde, which only stands there.
  bool modeBantai = false;

  // Stuns for two seconds. Of stuns that overlap, the first to end frees it.
  void Mental();
  // The villain turns by itself only while walking, so its attacks begin with this.
  void HadapiTarget();

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override;
  void OnFrame(float) override;

 private:
  using Family = std::array<Ref<VillainSkill>, kSlots.size()>;

  Routine Cooldown();
  void CariTarget();
  void KembaliKeTengah(const Object& tengahArea);
  void AturBatasJarakKeTarget();
  void IkutiTarget();
  void Eksekusi(Slot slot);
  void Walk(float arah);
  void Flip(float arah);

  Ref<Body> rb;
  std::array<Family, kVillainFamilies> families_;
};

}  // namespace game
