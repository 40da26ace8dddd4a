/*
 * Builds the things that scripted skills throw, drop or leave in the arena, as templates and clips
 * that become objects later. A shot's data is copied into a build function, which gives the
 * spawned object a body, a flight and a child that draws it; a hazard plays a ready clip instead.
 * The clip helpers only fill in clips, so nothing shows until an object plays them. `Falling`
 * changes a copy of a shot, and must do so before `Landing` turns it into a template.
 */
#include "content/fighters/things.h"

#include "content/fighters/body.h"
#include "game/duel/player_camera_follow.h"
#include "game/fighter/flying_shot.h"

namespace content {

Template Shot::Landing(const Hit& hit) const {
  // The build function can outlive this shot, so it holds copies of the shot and the tag, not
  // references.
  return hit.Projectile(shape, [shot = *this, tag = hit.targetTag](Object& thrown) {
    thrown.Add<Body>().gravityScale = shot.gravityScale;
    auto& flight = thrown.Add<FlyingShot>();
    flight.anim = thrown.AddChild("rupa").Add<Animator>(
        shot.flying,
        std::vector<AnimatorState>{{shot.struck, FlyingShot::kPecah, AnimatorState::Entry::Flag}});
    flight.menghadapArah = shot.menghadapArah;
    flight.tagSasaran = tag;
    flight.menembus = shot.menembus;
    flight.sisaBahaya = shot.sisaBahaya;
  });
}

Template Hazard(std::string name, Clip clip, const Hit& hit, const Shape& shape) {
  return {std::move(name), [clip = hit.Bound(std::move(clip)), hit, shape](Object& hazard) {
            Object& hitObject = hazard.AddChild(hit.name);
            // The child is switched off before `Arm` fits it out and before the animator is added.
            hitObject.SetActive(false);
            hit.Arm(hitObject, shape);
            hazard.Add<Animator>(clip);
          }};
}

Template Grounded(Template thing, float friction, float width) {
  // The old build function moves into the new one and runs last, so it finds the body and collider
  // in place and can still override the depth.
  thing.build = [build = std::move(thing.build), friction, width](Object& object) {
    object.depth = depth::kSummon;
    object.Add<Body>().gravityScale = kFighterGravityScale;
    object.Add<Collider>(ColliderDef{.shape = Shape::Box({width, kFighterSize.y}),
                                     .meets = layers::kGround,
                                     .friction = friction});
    build(object);
  };
  return thing;
}

void AddLikeness(Object& object, const Object& fighter, Color tint) {
  AddShadow(object, 0, 1);
  AddFigure(object, fighter.Get<Rig>().sheet, kRigUnit, {0, kFloor}).color = tint;
}

void Explode(Clip& clip, float time, Vec2 at) {
  for (const Vec2 drift : {Vec2{-6, 5}, Vec2{1, 10}, Vec2{7, 6}}) {
    clip.tracks.push_back(
        Dyed(Flying("effects/smoke", {{time + 0.15f, at + drift * 0.4f},
                                      {time + 1.2f, at + drift * 1.3f, 30, {1.5f, 1.5f}, 0}}),
             kPanel.flat));
  }
  // `clip.length` stays as it is: the caller must leave 1.2 seconds after `time` for the smoke to
  // fade.
  clip.tracks.insert(clip.tracks.end(),
                     {Blow(time, time + 0.15f, at),
                      Flash("effects/ring", time, time + 0.35f, at, 2.8f, kYellow.flat),
                      Flash("effects/explosion", time, time + 0.55f, at, 1.9f)});
  clip.cues.push_back({time, "sfx/explosion", [](Object& blast) {
                         blast.depth = depth::kEffect;
                         GoyangLayar(blast.game(), 0.5f);
                       }});
}

Clip Tumbling(std::string sprite, float size, float seconds, float degrees) {
  // The loop meets its start without a jump only for whole turns, such as the default -360.
  return {
      .length = seconds,
      .loop = true,
      .tracks = {Dyed(Flying(std::move(sprite), {{0, {}}, {seconds, {}, degrees}}), kWhite, size)}};
}

Shot Snack(const std::string& sprite, float size, float radius, std::string sound) {
  const Track hop = Flying(sprite, {{0, {}, 0, {1.3f, 0.7f}},
                                    {0.22f, {-1, 3.5f}, 40, {1, 1}, 1, Ease::Out},
                                    {0.5f, {-2, 0}, 90, {0.8f, 0.8f}, 0, Ease::In}});
  return {.shape = Shape::Circle(radius),
          .flying = Tumbling(sprite, size, 0.9f),
          .struck = {.length = 0.6f,
                     .tracks = {Dyed(hop, kWhite, size),
                                Flash("effects/dust", 0, 0.3f, {0, -radius / 2}, radius / 1.5f)},
                     .cues = {{0, std::move(sound)}}}};
}

Shot Falling(Shot shot) {
  shot.gravityScale = 9;
  shot.menembus = true;
  return shot;
}

RainArea& AddRainArea(Object& fighter, Vec2 size) {
  constexpr float kUnderRoof = 6;
  auto& area = fighter.Add<RainArea>();
  area.size = size;
  // This is the height of the centre: an area 4 high is placed 8 below the roof, which leaves its
  // top edge 6 below.
  area.height = kArenaHeight - kUnderRoof - size.y / 2;
  area.farthestX = kArenaHalfWidth - size.x / 2;
  return area;
}

}  // namespace content
