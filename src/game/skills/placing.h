#pragma once

#include "game/skills/skill.h"

// The skills that put one thing into the arena. Whatever is placed removes itself.
namespace game {

class PlacingSkill : public Skill {
 public:
  // From the press to the placing, and from there to the thing's end.
  const float windUp;
  const float lifetime;

  void EksekusiSkill() override;

 protected:
  PlacingSkill(Slot slot, float windUp, float lifetime)
      : Skill(slot), windUp(windUp), lifetime(lifetime) {}

  virtual void Place() = 0;
  Routine Cooldown() override;
  // Never beyond a wall.
  Object& Put(const Template& thing, Placement placement);

  // A press during the countdown is refused even if it gets past the button.
  bool guarded = false;
  // The countdown begins only once the thing is placed.
  bool placesFirst = false;
};

// Throws his helmet.
class AyahBoranS1 : public PlacingSkill {
 public:
  Template objprb;
  Ref<Object> t4spawn;

  AyahBoranS1() : PlacingSkill(Slot::S1, 0.5f, 4) {
    cd = 5;
    guarded = placesFirst = true;
  }

 private:
  void Place() override;
};

class BangSulorS3 : public PlacingSkill {
 public:
  Template prbBoom;
  Ref<Object> t4Spawn;

  BangSulorS3() : PlacingSkill(Slot::S3, 0.8f, 4) { guarded = true; }

 private:
  void Place() override { Put(prbBoom, t4Spawn->Position()); }
};

// Drops a sword on the nearest enemy, if one is near enough.
class KuswetS3 : public PlacingSkill {
 public:
  static constexpr float kAbove = 5;

  Template pedangPrefab;
  float jarakDeteksi = 40;

  KuswetS3() : PlacingSkill(Slot::S3, 0, 2) { guarded = true; }

 private:
  void Place() override;
};

class KangMorgilS1 : public PlacingSkill {
 public:
  Template objPrbGerobak;
  Ref<Object> t4Spawn;

  KangMorgilS1() : PlacingSkill(Slot::S1, 0, 5) {}

 private:
  void Place() override { Put(objPrbGerobak, t4Spawn->WorldPlacement()); }
};

class KangMorgilS3 : public PlacingSkill {
 public:
  Template objPrbBoomEfek;
  Ref<Object> t4Spawn;

  KangMorgilS3() : PlacingSkill(Slot::S3, 1, 5) { placesFirst = true; }

 private:
  void Place() override { Put(objPrbBoomEfek, t4Spawn->WorldPlacement()); }
  // Its text is up from the press, though the numbers wait for the blast.
  Routine Cooldown() override {
    BeginCooldown();
    return PlacingSkill::Cooldown();
  }
};

// Fires one shot straight ahead. Without a template or a point, nothing is fired.
class VeskuShot : public PlacingSkill {
 public:
  Template peluruPrefab;
  Ref<Object> spawnPoint;
  float kecepatanPeluru = 65;

 protected:
  explicit VeskuShot(Slot slot) : PlacingSkill(slot, 0.3f, 3) { guarded = true; }

 private:
  void Place() override;
  Routine GerakkanPeluru(Ref<Object> peluru);
};

using VeskuS1 = InSlot<VeskuShot, Slot::S1>;
using VeskuS2 = InSlot<VeskuShot, Slot::S2>;
using VeskuS3 = InSlot<VeskuShot, Slot::S3>;

// Plants something in front of him, if he has a template and a point for it.
class Planting : public PlacingSkill {
 public:
  Template objPrb;
  Ref<Object> t4Spawn;

 protected:
  using PlacingSkill::PlacingSkill;

 private:
  void Place() override {
    if (objPrb && t4Spawn) Put(objPrb, t4Spawn->Position());
  }
};

class PakTirupS2 : public Planting {
 public:
  PakTirupS2() : Planting(Slot::S2, 0, 6) {}
};

class PakTirupS3 : public Planting {
 public:
  PakTirupS3() : Planting(Slot::S3, 0.7f, 5) {}
};

}  // namespace game
