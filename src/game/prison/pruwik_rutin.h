#pragma once

#include "game/common/arena_guard.h"
#include "game/common/voice_loop.h"
#include "game/prison/pruwik_health.h"

// What the prisoner does of his own accord.
namespace game {

class TeleportJikaKeluarMap : public ArenaGuard {
 public:
  Ref<Object> targetTeleport;

 private:
  const Object* Target() const override { return targetTeleport; }
};

class LoopingSuaraPruwik : public VoiceLoop {
 public:
  Ref<game::PruwikHealth> PruwikHealth;

 private:
  bool MaySpeak() const override { return !PruwikHealth->sedangDead; }
};

}  // namespace game
