/*
 * Moves registered parts toward the finger while it is held and eases them home afterwards.
 * Subclasses register their parts in OnStart, which also records the rest positions, and supply
 * only the following movement.
 */
#include "game/prison/ikuti_jari.h"

#include "game/prison/jari.h"

namespace game {

void IkutiJari::OnFrame(float dt) {
  for (const auto& [bagian, posisiAwal] : bagian_) {
    if (game().input().pointer().held) {
      Ikuti(*bagian, TitikJari(game()), posisiAwal);
    } else {
      // The clamp keeps a long frame from overshooting: 0.25 s at speed 5 gives 1.25, cut to 1.
      bagian->localPosition =
          Lerp(bagian->localPosition, posisiAwal, Clamp01(dt * kecepatanKembali));
    }
  }
}

void MataIkutiTap::OnStart() {
  TambahBagian(*bolaMataKiri);
  TambahBagian(*bolaMataKanan);
}

void MataIkutiTap::GerakkanMata(Object& mata, Vec2 sasaran, Vec2 posisiAwal) const {
  // The rest point is taken through the parent, so the eye's small circle travels with the head.
  const Vec2 diam = mata.parent()->WorldFrame().Point(posisiAwal);
  mata.SetPosition(diam + Shortened(sasaran - diam, radiusGerak));
}

void TarikBoneBerdasarkanSentuhan::OnStart() {
  for (Object* bone : bones) TambahBagian(*bone);
}

void TarikBoneBerdasarkanSentuhan::Ikuti(Object& bone, Vec2 jari, Vec2) {
  if (!bone.Get<Collider>().Contains(jari)) return;
  bone.SetPosition(MoveTowards(bone.Position(), jari, batasTarik));
}

}  // namespace game
