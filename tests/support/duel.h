#pragma once

#include "game/duel/enemy_health.h"
#include "game/duel/enemy_move.h"
#include "game/duel/player.h"
#include "game/duel/player_health.h"
#include "support/playtest.h"

namespace support {

// A duel in the real scene, just begun.
class Duel : public Playtest {
 public:
  using Keys = std::vector<std::pair<std::string, int>>;

  explicit Duel(int karakter = 0, const Keys& keys = {}, const std::string& scene = "Duel") {
    BecomeRegular(karakter);
    for (const auto& [key, value] : keys) prefs().SetInt(key, value);
    Load(scene);
  }

  template <class T>
  T& The() const {
    return *game().scene().Instance<T>();
  }
  engine::Object& player() const { return The<game::PlayerHealth>().object(); }
  engine::Object& villain() const { return The<game::EnemyHealth>().object(); }
  static std::string ClipOf(const engine::Object& who) {
    return who.Get<engine::Animator>().clip().name;
  }

  // The villain stands there and takes it.
  void Disarm() {
    The<game::EnemyMove>().modeBantai = true;
    The<game::EnemyHealth>().jumlahStokMedkit = 0;
    villain().Get<engine::Body>().velocity = {};
  }

  // Puts the player at `x` and the villain `gap` further right, and lets their contacts register.
  void Stand(float gap, float x = 0) {
    player().SetPosition({x, 6});
    villain().SetPosition({x + gap, 6});
    Step(0.05);
  }
};

}  // namespace support
