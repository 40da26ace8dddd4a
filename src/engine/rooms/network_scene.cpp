/*
 * Keeps a scene's networked objects in step with the room. Local and remote spawns both end in
 * `MakeCopy`, which enters a view in `views_` under its owner and number; calls and poses then
 * find their view by that pair. Messages that fail a check are logged and dropped, and the game
 * goes on. When a player or the room is gone, the copies of absent players are destroyed, while
 * the scene's own objects stay.
 */
#include "engine/rooms/network_scene.h"

#include <fmt/format.h>

namespace engine {

NetworkView& NetworkScene::AddView(Object& object, uint16_t number) {
  // Owned by nobody, so the view outlasts every player's leaving. The number is its address in
  // calls, so each client has to give the same object the same one.
  const wire::ViewId id{wire::kNobody, number};
  assert(!FindView(id) && "two scene views have one number");
  return Attach(object, id, false);
}

Object* NetworkScene::Spawn(std::string_view templateName, Vec2 position) {
  const Template* recipe = FindTemplate(templateName);
  if (!recipe || !bounds.Allows(position)) {
    log().Warning(fmt::format("rooms: dropped {}: unknown template or bad position", templateName));
    return nullptr;
  }
  // Sent before the copy is made, because the room gives out the number that the copy's view is
  // registered under. If nothing was sent, nothing appears here either.
  const auto id = rooms().SendSpawn(recipe->name, {position.x, position.y});
  return id ? &MakeCopy(*recipe, position, *id) : nullptr;
}

void NetworkScene::OnDestroy() {
  if (rooms().InRoom()) rooms().LeaveRoom();
}

void NetworkScene::OnLeftRoom() { DestroyCopiesOfAbsentPlayers(); }

void NetworkScene::OnPlayerLeft(const RoomPlayer&) { DestroyCopiesOfAbsentPlayers(); }

void NetworkScene::OnSpawn(const RoomPlayer& sender, const wire::Spawn& spawn) {
  const Template* recipe = FindTemplate(spawn.templateName);
  const Vec2 position{spawn.position.x, spawn.position.y};
  const wire::ViewId id{sender.id, spawn.number};
  if (!recipe) return LogDropped(sender, spawn.templateName, "unknown template");
  if (!bounds.Allows(position)) return LogDropped(sender, spawn.templateName, "bad position");
  // `contains` also counts an entry whose view no longer exists, so a number stays taken after its
  // object is destroyed, until its owner leaves.
  if (spawn.number > wire::kMaxSpawns || views_.contains(id)) {
    return LogDropped(sender, spawn.templateName, "bad number");
  }
  // Asked last, so the game's rule sees only known templates, believable positions and free
  // numbers.
  if (maySpawn && !maySpawn(sender, spawn)) {
    return LogDropped(sender, spawn.templateName, "not allowed");
  }
  MakeCopy(*recipe, position, id);
}

void NetworkScene::OnCall(const RoomPlayer& sender, const wire::Call& call) {
  // What the same packet spawned or switched on starts first, and so has its handlers in place.
  // A call running at once on its sender may itself come from a start, and must not set off others.
  const bool fromServer = call.ordered || sender.id != rooms().LocalId();
  if (fromServer) scene().StartWaiting();

  NetworkView* view = FindView(call.view);
  const auto fault = view ? view->Deliver(sender, call) : "unknown view";
  if (fault) LogDropped(sender, call.name, *fault);
}

void NetworkScene::OnPose(const RoomPlayer& sender, const wire::Pose& pose) {
  // A missing view is no fault: the stream can overtake the spawn.
  NetworkView* view = FindView({sender.id, pose.number});
  const Vec2 position{pose.position.x, pose.position.y};
  if (!bounds.Allows(position)) return LogDropped(sender, "pose", "bad position");
  if (view) view->streamed_ = Placement(position, 0, pose.facingLeft);
}

const Template* NetworkScene::FindTemplate(std::string_view name) const {
  const auto found = std::ranges::find(templates, name, &Template::name);
  return found == templates.end() ? nullptr : &*found;
}

NetworkView* NetworkScene::FindView(wire::ViewId id) const {
  const auto found = views_.find(id);
  return found == views_.end() ? nullptr : found->second.get();
}

NetworkView& NetworkScene::Attach(Object& object, wire::ViewId id, bool mine) {
  NetworkView& view = object.Add<NetworkView>(id, mine);
  views_[id] = view;
  return view;
}

Object& NetworkScene::MakeCopy(const Template& recipe, Vec2 position, wire::ViewId id) {
  // Runs while the object is being built, with the view attached first so that the template can
  // bind its calls to it. It refers to this function's arguments, so it must have run by the time
  // `Spawn` returns.
  const auto build = [&](Object& copy) {
    Attach(copy, id, id.owner == rooms().LocalId());
    recipe.build(copy);
  };
  return scene().Spawn({recipe.name, build}, position);
}

void NetworkScene::DestroyCopiesOfAbsentPlayers() {
  // Walks a copy of the map, because erasing from the one being walked would invalidate the loop's
  // position.
  for (const auto& [id, view] : std::map(views_)) {
    if (id.owner == wire::kNobody || rooms().FindPlayer(id.owner)) continue;
    // Unregistered before it is destroyed, so that nothing set off by the destruction can find the
    // view by its number.
    views_.erase(id);
    if (view) view->object().Destroy();
  }
}

// `what` comes from outside, so it is escaped.
void NetworkScene::LogDropped(const RoomPlayer& sender, std::string_view what,
                              std::string_view why) const {
  log().Warning(fmt::format("rooms: dropped {:?} from player {}: {}", what, sender.id, why));
}

}  // namespace engine
