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

  Ref<Label> textInfoS1, textInfoS2, textInfoS3;
  Ref<Image> imgInfoS1, imgInfoS2, imgInfoS3;
  // By roster index.
  std::vector<Info> infoS1, infoS2, infoS3;
  bool modeLobby = false;

  void OnStart() override;
  void UpdateInfoKarakter();
};

}  // namespace game
