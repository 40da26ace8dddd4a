#include "game/villains/radio_magnet.h"

#include "game/common/layers.h"
#include "game/duel/enemy_move.h"
#include "game/fighter/tag_karakter.h"

namespace game {

Routine Borvik2RadioMagnet::TarikKarakter() {
  const std::vector<Object*> roots = RootsTagged(scene(), tags::kPlayer);
  const std::vector<Ref<Object>> semuaKarakter(roots.begin(), roots.end());
  const Ref<EnemyMove> villain = scene().Instance<EnemyMove>();
  for (float waktu = 0; waktu < durasiTarik;) {
    const float dt = game().clock().FrameTime();
    // An ultimate has put the two where its blows land.
    const bool pinned = villain && villain->sedangDiUltimate;
    for (Object* karakter : semuaKarakter) {
      if (!karakter || pinned) continue;
      karakter->SetPosition(
          MoveTowards(karakter->Position(), object().Position(), kekuatanTarik * dt));
    }
    waktu += dt;
    co_await NextFrame();
  }
}

}  // namespace game
