#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/rooms/network_view.h"
#include "engine/rooms/room_component.h"

namespace engine {

// The part of a scene that a room shares: it makes the copies of what players spawn, and hands
// each call and streamed pose to its view. One to a scene; when it goes, the player leaves the
// room.
class NetworkScene : public RoomComponent {
 public:
  // All that may be spawned, known to every client by name.
  std::vector<Template> templates;
  // Positions further out than this are not believed.
  Vec2Within bounds{10'000};
  // The game's own rule for what another player may spawn; without one, anything known.
  std::function<bool(const RoomPlayer&, const wire::Spawn&)> maySpawn;

  // Gives one of the scene's own objects a view, under a number that no other has.
  NetworkView& AddView(Object& object, uint16_t number);

  // Makes a copy on every client, owned by the local player until it leaves, when all are
  // destroyed. Each has its `NetworkView` before the template builds it. Null, with a log line,
  // outside a room or for an unknown template.
  Object* Spawn(std::string_view templateName, Vec2 position);

  void OnDestroy() override;
  void OnLeftRoom() override;
  void OnPlayerLeft(const RoomPlayer& player) override;
  void OnSpawn(const RoomPlayer& sender, const wire::Spawn& spawn) override;
  void OnCall(const RoomPlayer& sender, const wire::Call& call) override;
  void OnPose(const RoomPlayer& sender, const wire::Pose& pose) override;

 private:
  const Template* FindTemplate(std::string_view name) const;
  NetworkView* FindView(wire::ViewId id) const;
  NetworkView& Attach(Object& object, wire::ViewId id, bool mine);
  Object& MakeCopy(const Template& recipe, Vec2 position, wire::ViewId id);
  void DestroyCopiesOfAbsentPlayers();
  void LogDropped(const RoomPlayer& sender, std::string_view what, std::string_view why) const;

  std::map<wire::ViewId, Ref<NetworkView>> views_;
};

}  // namespace engine
