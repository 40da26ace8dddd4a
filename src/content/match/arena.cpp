/*
 * Builds the world of a match: solid bounds, the scenery of each arena look and the camera. The
 * bounds are the same for all arenas and stand apart from the scenery, so a look changes nothing
 * in play. AddArena builds every scenery under one root and lists them in MapAcak, which makes the
 * choice.
 */
#include "content/match/arena.h"

#include "content/match/arena_looks.h"
#include "content/match/scale.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/duel/map_acak.h"

namespace content {

namespace {

// In scenery pixels.
constexpr float kWallAt = kArenaHalfWidth / kPixel;
// The scenery is scaled by kPixel, so dividing by it here brings the drawn roof back to the height
// of the solid one.
constexpr float kRoofAt = kArenaHeight / kPixel;
constexpr float kSoilAt = -256;

// Turns stops into bands from the top down. Stops at 760 and 480 give plain colour above 760, a
// blend from 760 to 480, and plain colour from 480 to 0. There must be at least one stop.
std::vector<LapisanArena::Wash> SkyWashes(const std::vector<ArenaLook::SkyStop>& stops) {
  std::vector<LapisanArena::Wash> washes;
  ArenaLook::SkyStop above{INFINITY, stops.front().color};
  for (const ArenaLook::SkyStop& stop : stops) {
    washes.push_back({above.height, stop.height, above.color, stop.color});
    above = stop;
  }
  washes.push_back({above.height, 0, above.color, above.color});
  return washes;
}

Object& AddScenery(Object& parent, const ArenaLook& look) {
  const std::string sheet = fmt::format("arenas/{}/", look.name);
  Object& arena = parent.AddChild(look.name);
  arena.scale = {kPixel, kPixel};
  arena.depth = depth::kScenery;
  const auto addLayer = [&](float speed, const char* strip,
                            ArenaLook::Pieces pieces = {}) -> LapisanArena& {
    auto& layer = arena.Add<LapisanArena>();
    layer.speed = speed;
    if (strip) layer.strip = sheet + strip;
    layer.pieces = std::move(pieces);
    // Looks name their pieces without the sheet, so it is put in front here: "sun" becomes
    // "arenas/desa/sun". `pieces` is a copy, which leaves the look as it was.
    for (LapisanArena::Piece& piece : layer.pieces) piece.sprite.insert(0, sheet);
    return layer;
  };

  // The layers are added from back to front, and their speeds rise from 0.05 for the sky to 1 for
  // the ground, which keeps pace with the fighters' world.
  addLayer(0.05f, nullptr, look.skyPieces).washes = SkyWashes(look.sky);
  addLayer(0.15f, "far");
  addLayer(0.5f, nullptr, look.middlePieces);
  addLayer(0.5f, "middle");
  addLayer(1, "ground", look.nearPieces).washes = {{kSoilAt, -INFINITY, look.soil, look.soil}};

  auto& roof = arena.AddChild("palang", {0, kRoofAt}).Add<LapisanArena>();
  roof.strip = sheet + "roof";
  roof.stripReach = kWallAt;
  for (const float side : {-1.f, 1.f}) {
    Object& wall = arena.AddChild("gapura", {side * kWallAt, 0});
    wall.mirrored = side < 0;
    wall.Add<Image>(sheet + "wall");
  }
  return arena;
}

void AddBounds(Object& parent) {
  // So thick that nothing is thrown, pulled or teleported through.
  constexpr float kThickness = 200;
  // The slabs reach over the corners and the pillars past floor and roof, so there is no gap where
  // they meet.
  constexpr Vec2 kSlab{2 * (kArenaHalfWidth + kThickness), kThickness};
  constexpr Vec2 kPillar{kThickness, kArenaHeight + 2 * kThickness};
  const auto addSolid = [&](const char* name, Vec2 at, Vec2 size, float friction) -> Object& {
    Object& solid = parent.AddChild(name, at);
    solid.Add<Collider>(ColliderDef{.shape = Shape::Box(size),
                                    .layer = layers::kGround | layers::kTembok,
                                    .friction = friction});
    return solid;
  };

  // The middle lies half a thickness down, which puts the top of the floor at exactly 0. Only the
  // floor has friction and only the floor lacks the wall tag.
  addSolid("lantai", {0, -kThickness / 2}, kSlab, 0.6f);
  addSolid("atap", {0, kArenaHeight + kThickness / 2}, kSlab, 0).SetTag(tags::kWall);
  for (const float side : {-1.f, 1.f}) {
    const Vec2 at{side * (kArenaHalfWidth + kThickness / 2), kArenaHeight / 2};
    addSolid("tembok", at, kPillar, 0).SetTag(tags::kWall);
  }
}

}  // namespace

Object& AddArena(Scene& scene) {
  AddBounds(scene.Add("Batas"));
  Object& root = scene.Add("MapAcak");
  auto& chooser = root.Add<MapAcak>();
  for (const ArenaLook& look : ArenaLooks()) chooser.mapAcak.push_back(AddScenery(root, look));
  return root;
}

PlayerCameraFollow& AddFollowCamera(Scene& scene, Slider& zoom, Vec2 start) {
  Object& object = scene.Add("Kamera");
  auto& camera = object.Add<Camera>();
  auto& follow = object.Add<PlayerCameraFollow>();
  follow.cameraSlider = zoom;
  // Starts halfway between the zoom limits, which come from `follow`, so that must be added first.
  camera.size = (follow.minZoom + follow.maxZoom) / 2;
  camera.smallestHalfWidth = 36;
  object.localPosition = start + Vec2{0, follow.offsetY};
  return follow;
}

}  // namespace content
