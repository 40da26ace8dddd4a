/*
 * Spawns objects one at a time through a shared routine that asks a callback for each position.
 * The skills differ in when they read the area: the donuts and the meatballs fix it once as the
 * rain starts, while the mangoes read it again for every drop and so follow the nearest enemy.
 */
#include "game/skills/rain.h"

#include "game/fighter/tag_karakter.h"

namespace game {

namespace {

// The drops and the callback are taken by value because the routine lives on after its caller has
// returned; a reference to a caller's temporary would dangle by the next drop. An empty list of
// drops ends it at once, before anything is picked from it.
Routine Rain(Game& game, std::vector<Template> drops, int count, float interval,
             std::function<Vec2()> where) {
  constexpr float kLifetime = 3;
  for (int i = 0; i < count && !drops.empty(); ++i) {
    const Vec2 from = where();
    game.scene().Spawn(game.random().Pick(drops), from).DestroyAfter(kLifetime);
    co_await Seconds(interval);
  }
}

}  // namespace

Rect RainArea::Bounds() const {
  const Object* musuh = NearestTagged(object(), fighter().EnemyTag());
  const float x = (musuh ? *musuh : object()).Position().x;
  // Only the centre is clamped: with farthestX at 30, an enemy at x 42 gives a box centred on 30,
  // whose far half still reaches beyond it.
  return Rect::Around({std::clamp(x, -farthestX, farthestX), height}, size);
}

void BukKerintiS3::EksekusiSkill() {
  Skill::EksekusiSkill();
  SpawnDonatDiArea();
}

void BukKerintiS3::SpawnDonatDiArea() {
  constexpr float kInterval = 0.05f;
  Run(Rain(game(), prbDonat, jumlahSpawn, kInterval,
           [&random = game().random(), area = t4Spawn->Bounds()] { return random.Inside(area); }));
}

void KangMorgilUltimate::OnStart() {
  fighter().Bind(Action::Ultimate, *hud().btnSkillUltimate, *this,
                 [this] { After(1, [this] { SpawnBaksoDariLangit(); }); });
}

void KangMorgilUltimate::SpawnBaksoDariLangit() {
  constexpr int kCount = 30;
  constexpr float kInterval = 0.1f;
  Rect topEdge = areaSpawnBakso->Bounds();
  // Flattens the box to a line, so that the random point varies in x alone.
  topEdge.min.y = topEdge.max.y;
  Run(Rain(game(), objPrbBaksoRaksasa, kCount, kInterval,
           [&random = game().random(), topEdge] { return random.Inside(topEdge); }));
}

void PakTirupUltimatespawnMangga::OnStart() {
  fighter().Bind(Action::Ultimate, *hud().btnSkillUltimate, *this, [this] { SpawnMangga(); });
}

void PakTirupUltimatespawnMangga::SpawnMangga() {
  if (!prefabMangga || !areaSpawn) return log().Warning("Prefab atau AreaSpawn belum diisi!");
  SpawnManggaBertahap();
}

void PakTirupUltimatespawnMangga::SpawnManggaBertahap() {
  Run(Rain(game(), {prefabMangga}, jumlah, delayPerSpawn,
           [this] { return GetRandomPositionInArea(); }));
}

Vec2 PakTirupUltimatespawnMangga::GetRandomPositionInArea() {
  return game().random().Inside(areaSpawn->Bounds());
}

}  // namespace game
