#include "content/villains/villain_moves.h"

#include "game/duel/enemy_move.h"
#include "game/villains/villain_shot.h"

namespace content::gang {

Template Shot::Landing(const Hit& hit) const {
  return hit.Projectile(shape, [shot = *this](Object& thrown) {
    thrown.Add<Body>().gravityScale = shot.gravityScale;
    auto& flight = thrown.Add<VillainShot>();
    flight.anim = thrown.AddChild("rupa").Add<Animator>(
        shot.flying,
        std::vector<AnimatorState>{{shot.struck, VillainShot::kPecah, AnimatorState::Entry::Flag}});
    flight.menghadapArah = shot.menghadapArah;
    flight.menembus = shot.menembus;
    flight.sisaBahaya = shot.sisaBahaya;
  });
}

Attack Telegraphed(Attack punch, int cd) {
  const auto blow = std::ranges::find(punch.clip.tracks, kHitObject, &Track::object);
  punch.clip.tracks.push_back(Warning(0, blow->keys.front().time));
  punch.cd = cd;
  return punch;
}

Track Warning(float from, float to) { return Standing("effects/anger", from, to, {1.5f, 7}, 1.3f); }

Track Standing(std::string sprite, float from, float to, Vec2 at, float size) {
  constexpr float kPop = 0.12f;
  const Vec2 small{0.5f, 0.5f};
  return Dyed(Flying(std::move(sprite), {{from, at, 0, small, 0},
                                         {from + kPop, at, 0, {1, 1}, 1, Ease::Overshoot},
                                         {to - kPop, at},
                                         {to, at, 0, small, 0, Ease::In}}),
              kWhite, size);
}

Track Dyed(Track track, Color color, float size) {
  track.color = color;
  track.unit *= size;
  return track;
}

Track AtBack(Track track) {
  track.behind = true;
  return track;
}

void Alternate(Clip& clip, float from, float to, float beat, const Stance& a, const Stance& b) {
  bool first = true;
  for (float time = from; time < to; time += beat, first = !first) {
    clip.poses.push_back({time, first ? a : b});
  }
}

Cue Aim(float time) {
  return {time, {}, [](Object& villain) { villain.Get<EnemyMove>().HadapiTarget(); }};
}

void GiveWay(AnimatorState& state) {
  state.yields = true;
  state.patience = 0.15f;
}

void PlayThrough(AnimatorState& state) { state.priority = priority::kVillainTaunt; }

Template Hazard(std::string name, Clip clip, const Hit& hit, const Shape& shape) {
  for (Track& track : clip.tracks) {
    if (track.object == kHitObject) track.object = hit.name;
  }
  return {std::move(name), [clip = std::move(clip), hit, shape](Object& hazard) {
            Object& hitObject = hazard.AddChild(hit.name);
            hitObject.SetActive(false);
            hit.Arm(hitObject, shape);
            hazard.Add<Animator>(clip);
          }};
}

}  // namespace content::gang
