/*
 * Runs timed bombs and the switch that lets the player drop them. The button flips the mode and
 * its display, and while it is on, presses spawn the bomb template under the finger. Each bomb
 * starts its own timer in OnStart, then hits the enemies in its circle through Hantam and removes
 * itself.
 */
#include "game/prison/boom.h"

#include "game/common/layers.h"
#include "game/prison/hantam.h"

namespace game {

void PruwikBoom::OnStart() {
  efekLedakan->SetActive(false);
  After(waktuLedak, [this] { Ledak(); });
}

void PruwikBoom::Ledak() {
  efekLedakan->SetActive(true);
  game().speaker().Play(suaraLedakan);
  const Vec2 pusat = object().Position();
  for (Object* each :
       game().physics().Overlap(Shape::Circle(radiusLedakan), pusat, layers::kHurt)) {
    // Damage and push are the same at the centre and at the rim, because Hantam uses only the
    // direction.
    if (each->tag() == tags::kEnemy) Hantam(*each, pusat, knockback, damage);
  }
  object().DestroyAfter(0.5);
}

void PruwikSpawnerBoom::OnStart() {
  btnOnOffBoom->clicked.Connect(*this, [this] { ToggleSpawn(); });
  UpdateKeteranganText();
}

void PruwikSpawnerBoom::OnFrame(float) {
  // Lewat must come last: it restarts the pause whenever it returns true, so it may only be asked
  // on a real press.
  if (spawnAktif && game().input().pointer().pressed && jeda_.Lewat(game().clock(), delaySpawn)) {
    SpawnBoom();
  }
}

void PruwikSpawnerBoom::ToggleSpawn() {
  spawnAktif = !spawnAktif;
  UpdateKeteranganText();
  log().Info(spawnAktif ? "Spawn Boom: Aktif" : "Spawn Boom: Nonaktif");
}

void PruwikSpawnerBoom::UpdateKeteranganText() {
  textKeterangan->text = spawnAktif ? "Boom ON" : "Boom OFF";
  tandaAktif->SetActive(spawnAktif);
}

void PruwikSpawnerBoom::SpawnBoom() {
  const Vec2 titik = TitikJari(game());
  scene().Spawn(prefabBoom, titik);
  log().Info(fmt::format("Boom di-spawn di posisi: ({:.2f}, {:.2f}, 0.00)", titik.x, titik.y));
}

}  // namespace game
