#pragma once

#include "game/common/engine.h"

namespace game {

// Describes a fighter's three skills: in the lobby the one on show in the shop, in a match the one
// in use.
class InfosSkillKarakter : public Component {
 public:
  struct Info {
    std::string teks;
    std::string ikon;
  };

  struct Baris {
    Ref<Label> textInfo;
    Ref<Image> imgInfo;
  };

  // One for each skill.
  std::array<Baris, 3> baris;
  // By roster index.
  std::vector<std::array<Info, 3>> info;
  bool modeLobby = false;

  void OnStart() override;
  void UpdateInfoKarakter();
};

}  // namespace game
