#pragma once

#include "engine/animation/rig.h"
#include "game/common/wardrobe.h"
#include "game/online/spawn_karakter_prefabs.h"

namespace game {

// Shows who sits in a slot, in place of its button.
class KartuSlot : public Component {
 public:
  Seat seat{};
  Ref<SpawnKarakterPrefabs> slots;
  Wardrobe wardrobe;
  Ref<Object> objTerisi;
  Ref<Object> objKamu;
  Ref<Label> textNama;
  Ref<Rig> figur;

  void OnFrameEnd(float) override;
};

// Centres as many slots as the room has.
class BarisSlot : public Component {
 public:
  // Each lies in a widget that is moved with it.
  std::vector<Ref<Button>> slots;
  float spacing = 0;

  void OnFrameEnd(float) override;
};

}  // namespace game
