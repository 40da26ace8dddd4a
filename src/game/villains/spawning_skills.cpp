/*
 * Runs the skills that spawn a radio, bottles, balls, carrots and a missile. Each spawned object
 * gets its removal time at once, so its cleanup does not depend on the routine reaching its end.
 * Bottles and carrots share `Throw`, which aims only at the moment of release, while the missile
 * is steered every frame by a second routine.
 */
#include "game/villains/spawning_skills.h"

#include "game/skills/handling.h"

namespace game {

namespace {

Object& Throw(const Template& recipe, const Object& from, const Object& target, float speed,
              float lift = 0) {
  Object& thrown = from.game().scene().Spawn(recipe, from.Position());
  if (auto* body = thrown.Find<Body>()) {
    // The lift comes after the scaling: a level throw to the right at speed 10 with lift 5 leaves
    // at (10, 5).
    body->velocity = Normalized(target.Position() - from.Position()) * speed + Vec2{0, lift};
  }
  return thrown;
}

}  // namespace

Routine Borvik2S3::SpawnRadio() {
  co_await Seconds(kJedaRadio);
  if (IsDead()) co_return;
  scene().Spawn(radioPrb, ShortOfWalls(object(), t4Spawn->Position())).DestroyAfter(kUmurRadio);
}

Routine Borvik3S3::SpawnBotolApi() {
  constexpr float kUmurBotol = 15;
  const Ref<Object> player = Player();
  if (prbBotolApi.empty()) co_return;
  for (const Ref<Object>& marker : t4spawn) {
    if (!player || IsDead()) co_return;
    Object& botol =
        Throw(random().Pick(prbBotolApi), *marker, *player, kecepatanLempar, tinggiLempar);
    const float jeda = random().Pick(jedaSpawn);
    // The lifetime includes the wait below, so after a gap of 0.9 the bottle lasts 15.9 seconds,
    // 15 of them after that wait.
    botol.DestroyAfter(jeda + kUmurBotol);
    co_await Seconds(jeda);
  }
}

Routine Borvik4S3::SpawnBola() {
  co_await Seconds(3);
  for (int i = 0; i < jumlahSpawn; ++i) {
    // Looked up anew each turn; a turn without a player drops nothing but still uses up its wait.
    if (const Object* player = Player()) {
      const Vec2 above{player->Position().x, t4Spawn->Position().y};
      scene().Spawn(prbBola, above).DestroyAfter(kUmurBola);
    }
    co_await Seconds(jedaAntarSpawn);
  }
}

Routine Borvik5S3::SpawnWortel() {
  constexpr float kUmurWortel = 2;
  const Ref<Object> player = Player();
  if (!player) log().Warning("Player tidak ditemukan!");
  for (int i = 0; i < jumlah && player && !IsDead(); ++i) {
    Throw(prbwortel, *t4spawn, *player, kecepatan).DestroyAfter(kUmurWortel);
    co_await Seconds(kJedaWortel);
  }
}

Routine Borvik6S3::JalankanSkill() {
  if (Object* player = Player()) player->Spawn(prbBidikan).DestroyAfter(kJedaRudal);
  co_await Seconds(kJedaRudal);
  // Looked up again because the player may have gone during the wait.
  Object* player = Player();
  if (!player) co_return;
  Object& rudal = scene().Spawn(prbNuklir, t4spawn->Position());
  rudal.DestroyAfter(kUmurRudal);
  Run(GerakkanRudal(rudal.Find<Body>(), player));
}

Routine Borvik6S3::GerakkanRudal(Ref<Body> rudal, Ref<Object> target) {
  // Ends by itself once the missile's lifetime runs out or the target disappears.
  while (rudal && target) {
    const Vec2 way = target->Position() - rudal->object().Position();
    const bool arrived = Length(way) <= 1;
    rudal->velocity = arrived ? Vec2{} : Normalized(way) * kecepatan;
    if (arrived) co_return;
    co_await NextFrame();
  }
}

}  // namespace game
