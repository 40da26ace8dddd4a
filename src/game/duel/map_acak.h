/*
 * Switches on one arena from a list and switches the others off, picking it at random when the
 * match starts.
 */
#pragma once

#include "game/common/engine.h"

namespace game {

// Chooses the match's arena.
class MapAcak : public Component {
 public:
  std::vector<Ref<Object>> mapAcak;

  void AktifkanMap(size_t pilihan) {
    // An index past the end leaves every arena off.
    for (size_t i = 0; i < mapAcak.size(); ++i) mapAcak[i]->SetActive(i == pilihan);
  }

  void OnStart() override { AktifkanSatuMapSecaraAcak(); }

 private:
  void AktifkanSatuMapSecaraAcak() {
    if (mapAcak.empty()) return log().Warning("Tidak ada map dalam array!");
    AktifkanMap(random().Index(mapAcak.size()));
  }
};

}  // namespace game
