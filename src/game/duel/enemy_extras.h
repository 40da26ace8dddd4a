#pragma once

#include "game/common/arena_guard.h"
#include "game/common/voice_loop.h"

// The villain's small habits: staying in the arena, taunting, and making faces.
namespace game {

class EnemyKeluarMap : public ArenaGuard {
 private:
  const Object* Target() const override;
};

// Silent while dead, and from the moment the ultimate is ready until it is over.
class EnemyLoopingAudio : public VoiceLoop {
 private:
  bool MaySpeak() const override;
};

class EnemySpawnEmoji : public Component {
 public:
  Template prefabEmoji;
  Ref<Object> parentEmoji;
  std::vector<std::string> sprtImgEmoji;
  float delayAwal = 2;
  float jedaAntarEmoji = 5;

  void OnStart() override { Run(SpawnEmojiBerkala()); }

 private:
  Routine SpawnEmojiBerkala();
  void SpawnEmoji();
};

}  // namespace game
