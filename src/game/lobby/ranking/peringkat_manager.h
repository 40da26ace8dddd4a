#pragma once

#include <array>

#include "game/common/engine.h"
#include "game/common/keys.h"

namespace game {

inline constexpr std::array kNamaPeringkat{"Private", "Corporal", "Sergeant", "Lieutenant",
                                           "Captain"};

// The rank badge: five titles of five sub-levels of five stars, and a plain count beyond those.
class PeringkatManager : public Component {
 public:
  Ref<Image> imgPangkat;
  Ref<Label> textPangkat;
  std::array<Ref<Image>, 5> imgBintang;
  // The points last shown.
  int pangkat = 0;
  Ref<Object> objRank125;
  Ref<Label> textPangkat125Keatas;
  std::vector<std::string> imgPangkatSprites;

  static inline const keys::Int& PANGKAT_KEY = keys::kPangkat;

  void OnStart() override;

  void Refresh();
  void TambahPangkat();
  // The sub-level of a title, from 1 to 25 points into it.
  static std::string GetRomanNumeral(int level);
};

// The place in the five titles, from 0, of a player with so many points.
int IndeksGelar(int pangkat);
// "Corporal IV".
std::string NamaPangkat(int pangkat);

}  // namespace game
