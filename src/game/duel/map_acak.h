#pragma once

#include "game/common/engine.h"

namespace game {

// Chooses the match's arena.
class MapAcak : public Component {
 public:
  std::vector<Ref<Object>> mapAcak;

  void OnStart() override { AktifkanSatuMapSecaraAcak(); }

 private:
  void AktifkanSatuMapSecaraAcak() {
    if (mapAcak.empty()) return log().Warning("Tidak ada map dalam array!");
    for (Object* map : mapAcak) map->SetActive(false);
    random().Pick(mapAcak)->SetActive(true);
  }
};

}  // namespace game
