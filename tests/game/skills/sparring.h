#pragma once

#include "game/common/roster.h"
#include "support/duel.h"

namespace game {

inline int RosterIndex(std::string_view word) {
  return static_cast<int>(std::ranges::find(kRoster, word, [](auto& each) { return each.word; }) -
                          kRoster.begin());
}

// One fighter, and a villain who stands `gap` to its right and takes it.
class Sparring : public support::Duel {
 public:
  Sparring(std::string_view word, float gap, float x = 0) : Duel(RosterIndex(word)) {
    Disarm();
    Stand(gap, x);
    Step(0.2);
  }

  Body& PlayerBody() const { return player().Get<Body>(); }
  Body& VillainBody() const { return villain().Get<Body>(); }
  bool IsStunned() const { return The<EnemyMove>().sedangMental; }
  float Gap() const { return villain().Position().x - player().Position().x; }
  float Dealt() const { return The<EnemyHealth>().jumlahMaxDarah - The<EnemyHealth>().jumlahDarah; }
  void FaceLeft() { player().mirrored = The<PlayerMove>().arahKiri = true; }
};

}  // namespace game
