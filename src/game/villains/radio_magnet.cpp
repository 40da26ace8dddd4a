/*
 * Pulls the player-tagged root objects towards this one a little each frame, until the frame times
 * add up to `durasiTarik`.
 */
#include "game/villains/radio_magnet.h"

#include "game/common/layers.h"
#include "game/fighter/tag_karakter.h"

namespace game {

Routine Borvik2RadioMagnet::TarikKarakter() {
  const std::vector<Object*> roots = RootsTagged(scene(), tags::kPlayer);
  const std::vector<Ref<Object>> semuaKarakter(roots.begin(), roots.end());
  for (float waktu = 0; waktu < durasiTarik;) {
    const float dt = game().clock().FrameTime();
    for (Object* karakter : semuaKarakter) {
      // The list is taken once, so an object in it may be gone by a later frame.
      if (!karakter) continue;
      karakter->SetPosition(
          MoveTowards(karakter->Position(), object().Position(), kekuatanTarik * dt));
    }
    waktu += dt;
    co_await NextFrame();
  }
}

}  // namespace game
