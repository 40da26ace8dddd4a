#pragma once

#include "game/common/engine.h"

namespace game {

// The fighters that the player owns, each with its win rate. It lies in the profile's panel, and
// looks again each time that opens, to show a fighter bought in the meantime.
class ProfileWrKarakter : public Component {
 public:
  // Both by roster index.
  std::vector<Ref<Object>> objKarakter;
  std::vector<Ref<Label>> textWinrate;

  void OnActiveChanged(bool active) override;

 private:
  void TampilkanKarakterYangDibeli();
  void TampilkanWinRate();
};

}  // namespace game
