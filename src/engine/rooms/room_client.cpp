/*
 * Keeps the client's side of the room service. Requests are encoded and queued on the link, and
 * the answers arrive through `Poll`, which decodes each packet and passes its events to the
 * `Handle` overload for their type; these update the stay and tell the listeners. What is decided
 * on this side, such as leaving, a refusal or the end of the connection, waits in `leftRoom_`,
 * `refused_` and `ended_` for `TellOwnNews`. A stay needs a connection: `End` clears both.
 */
#include "engine/rooms/room_client.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <utility>

#include "engine/rooms/server_link.h"

namespace engine {

using Way = wire::EnterRoom::Way;

RoomClient::RoomClient(Log log, std::chrono::milliseconds patience)
    : log_(std::move(log)), patience_(patience) {}

RoomClient::~RoomClient() = default;

void RoomClient::Listen(RoomListener& listener) {
  std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
  const auto same = [&](const auto& weak) { return weak.lock() == listener.self_; };
  if (std::ranges::none_of(listeners_, same)) listeners_.push_back(listener.self_);
}

// Walks a copy, because a listener may add or destroy others.
template <class... Parameters, class... Arguments>
void RoomClient::Tell(void (RoomListener::*callback)(Parameters...),
                      const Arguments&... arguments) {
  for (const auto& weak : std::vector(listeners_)) {
    // The raw pointer outlives the temporary `shared_ptr` because `self_` deletes nothing. A
    // listener destroyed earlier in the walk gives null.
    RoomListener* listener = weak.lock().get();
    if (listener && listener->IsListening()) (listener->*callback)(arguments...);
  }
}

void RoomClient::Connect(const RoomServerAddress& address) {
  Disconnect();
  // Drops only the old connection's end. If it was in a room, `leftRoom_` stays set and
  // `OnLeftRoom` is still told.
  ended_.reset();
  wire::Bytes hello = wire::EncodeRequest(wire::Hello{.application = address.application});
  if (hello.empty()) return End(DisconnectCause::BadMessage);
  link_ = std::make_shared<ServerLink>(address.host, address.port, std::move(hello), patience_);
}

void RoomClient::Disconnect() {
  if (link_) End(DisconnectCause::ByClient);
}

void RoomClient::End(DisconnectCause cause) {
  EndStay();
  link_.reset();
  connected_ = false;
  entering_.reset();
  ended_ = cause;
}

void RoomClient::EndStay() {
  // `|=` keeps a leave not yet told: `LeaveRoom` and then `Disconnect` before the next `Poll` give
  // true, then true | false, so the listeners still hear of it once.
  leftRoom_ |= InRoom();
  stay_.reset();
}

void RoomClient::SetNickname(std::string_view nickname) {
  nickname = nickname.substr(0, wire::kMaxName);
  // The byte limit may split a character, so the text ends at the first byte that is not valid
  // UTF-8. With the limit after one byte of a two-byte character, that byte goes too.
  nickname_.assign(nickname.begin(), utf8::find_invalid(nickname.begin(), nickname.end()));
}

void RoomClient::JoinLobby() {
  if (connected_ && !InRoom()) {
    Send(wire::JoinLobby{});
  } else {
    log_.Info("rooms: the lobby cannot be joined now");
  }
}

void RoomClient::CreateRoom(std::string name, int maxPlayers) {
  // Without the clamp, the cast would turn 300 into 44 and -1 into 255.
  Enter({Way::Create, std::move(name), static_cast<uint8_t>(std::clamp(maxPlayers, 0, 255))});
}

void RoomClient::JoinRoom(std::string name) { Enter({Way::ByName, std::move(name)}); }

void RoomClient::JoinRandomRoom() { Enter({Way::Random}); }

void RoomClient::Enter(wire::EnterRoom request) {
  if (entering_ || InRoom()) return log_.Info("rooms: already in a room or on the way into one");
  request.nickname = nickname_;
  if (connected_ && Send(request)) {
    entering_ = request.way;
  } else {
    // Kept for `TellOwnNews` rather than told inside the request. An empty encoding while
    // connected counts as a bad request.
    refused_ = {request.way, connected_ ? Refusal::BadRequest : Refusal::NotConnected};
  }
}

void RoomClient::Refuse(Way way, Refusal reason) {
  if (way == Way::Random) {
    Tell(&RoomListener::OnRandomJoinFailed);
  } else {
    Tell(&RoomListener::OnJoinFailed, reason);
  }
}

void RoomClient::LeaveRoom() {
  // The stay ends here without waiting for the server, whose `RoomLeft` later brings
  // `OnConnectedToMaster`. The next `Poll` tells `OnLeftRoom` first.
  if (SendToRoom("leaving", wire::LeaveRoom{})) EndStay();
}

std::span<const RoomPlayer> RoomClient::Players() const {
  return stay_ ? stay_->players : std::span<const RoomPlayer>();
}

const RoomPlayer* RoomClient::FindPlayer(PlayerId id) const {
  const auto players = Players();
  const auto found = std::ranges::find(players, id, &RoomPlayer::id);
  return found == players.end() ? nullptr : &*found;
}

RoomPlayer* RoomClient::Member(PlayerId id) { return const_cast<RoomPlayer*>(FindPlayer(id)); }

void RoomClient::CloseAndHideRoom() {
  if (SendToRoom("closing", wire::SealRoom{})) stay_->room.open = stay_->room.visible = false;
}

void RoomClient::SetProperty(std::string key, wire::Value value) {
  const wire::Property property{std::move(key), std::move(value)};
  RoomPlayer* self = Member(LocalId());
  // Only a new key can go over the limit; at the limit, a known key can still change.
  if (self && !self->Find(property.key) && self->properties.size() == wire::kMaxProperties) {
    return log_.Warning(fmt::format("rooms: dropped {}: too many properties", property.key));
  }
  // A send that succeeds proves there is a stay, and a stay always has the local player among its
  // members, so `self` is not null here.
  if (SendToRoom(property.key, property)) self->Set(property);
}

std::optional<wire::ViewId> RoomClient::SendSpawn(std::string templateName, wire::Point position) {
  const uint16_t number = stay_ ? stay_->spawns + 1 : 0;
  if (number > wire::kMaxSpawns) {
    log_.Warning(fmt::format("rooms: dropped {}: too many spawns", templateName));
    return std::nullopt;
  }
  if (!SendToRoom(templateName, wire::Spawn{number, templateName, position})) return std::nullopt;
  // Counted only once queued, so a dropped spawn uses up no number. The first of each stay is 1.
  stay_->spawns = number;
  return wire::ViewId{stay_->self, number};
}

// Queued before it runs here, so that calls made by its handlers follow it on the wire too.
void RoomClient::SendCall(const wire::Call& call) {
  // A call that cannot be queued does not run here either.
  if (SendToRoom(call.name, call) && !call.ordered) Handle(wire::From<wire::Call>{LocalId(), call});
}

void RoomClient::SendPose(const wire::Pose& pose) {
  if (InRoom()) Send(pose, wire::Channel::Stream);
}

bool RoomClient::Send(const wire::Request& request, wire::Channel channel) {
  const wire::Bytes encoded = wire::EncodeRequest(request);
  // `link_` is set here, since callers check `connected_` or `InRoom()` first and `End` clears
  // both with the link.
  if (!encoded.empty()) link_->Queue(channel, encoded);
  return !encoded.empty();
}

bool RoomClient::SendToRoom(std::string_view what, const wire::Request& request) {
  if (InRoom() && Send(request)) return true;
  log_.Warning(
      fmt::format("rooms: dropped {}: {}", what, InRoom() ? "over a limit" : "not in a room"));
  return false;
}

void RoomClient::Poll() {
  TellOwnNews();
  // Any listener may end or replace the connection; the rest of its news is then void.
  const std::shared_ptr<ServerLink> link = link_;
  if (!link) return;
  const ServerLink::Arrivals arrivals = link->Receive();
  // The end comes after the packets, so these are handled first. A packet that cannot be decoded
  // replaces it and voids the packets behind it.
  std::optional<DisconnectCause> end = arrivals.end;
  for (const wire::Bytes& packet : arrivals.packets) {
    const auto events = wire::DecodeEvents(packet);
    if (!events) {
      end = DisconnectCause::BadMessage;
      break;
    }
    for (const wire::Event& event : *events) {
      if (link_ != link) return;
      std::visit([this](const auto& body) { Handle(body); }, event);
    }
  }
  if (end && link_ == link) {
    End(*end);
    TellOwnNews();
  }
}

// Each item is cleared before it is told, so news that a listener causes is kept. `ended_` is read
// last, so a `Connect` made in `OnLeftRoom` still drops the old end.
void RoomClient::TellOwnNews() {
  if (std::exchange(leftRoom_, false)) Tell(&RoomListener::OnLeftRoom);
  if (const auto refused = std::exchange(refused_, {})) Refuse(refused->first, refused->second);
  if (const auto cause = std::exchange(ended_, {})) Tell(&RoomListener::OnDisconnected, *cause);
}

void RoomClient::Flush() {
  if (link_) link_->Flush();
}

void RoomClient::Handle(const wire::Welcome&) {
  connected_ = true;
  Tell(&RoomListener::OnConnectedToMaster);
}

void RoomClient::Handle(const wire::LobbyJoined&) { Tell(&RoomListener::OnJoinedLobby); }

void RoomClient::Handle(const wire::RoomList& list) { Tell(&RoomListener::OnRoomList, list.rooms); }

void RoomClient::Handle(const wire::RoomEntered& entered) {
  if (!std::exchange(entering_, {})) return;
  stay_ = {entered.room, entered.self, entered.players};
  if (!FindPlayer(entered.self)) {
    // Reset ahead of `End`, so that no `OnLeftRoom` is told for a room whose `OnJoinedRoom` never
    // was.
    stay_.reset();
    return End(DisconnectCause::BadMessage);
  }
  if (entered.created) Tell(&RoomListener::OnCreatedRoom);
  // A listener may have left in `OnCreatedRoom`.
  if (InRoom()) Tell(&RoomListener::OnJoinedRoom);
}

void RoomClient::Handle(const wire::RoomRefused& refused) {
  if (const auto way = std::exchange(entering_, {})) Refuse(*way, refused.reason);
}

void RoomClient::Handle(const wire::RoomLeft&) { Tell(&RoomListener::OnConnectedToMaster); }

void RoomClient::Handle(const wire::PlayerEntered& entered) {
  if (!InRoom() || FindPlayer(entered.player.id) || Players().size() == wire::kMaxPlayers) return;
  stay_->players.push_back(entered.player);
  stay_->room.playerCount = stay_->players.size();
  Tell(&RoomListener::OnPlayerEntered, entered.player);
}

void RoomClient::Handle(const wire::PlayerLeft& left) {
  const RoomPlayer* member = FindPlayer(left.id);
  // The local player stays listed for as long as the stay lasts, which `SetProperty` relies on.
  if (!member || left.id == LocalId()) return;
  const RoomPlayer leaver = *member;
  std::erase_if(stay_->players, [&](const RoomPlayer& player) { return player.id == left.id; });
  stay_->room.playerCount = stay_->players.size();
  Tell(&RoomListener::OnPlayerLeft, leaver);
}

// What was still on its way from a room just left has no member for a sender, and ends here.
template <class Body>
void RoomClient::Handle(const wire::From<Body>& relayed) {
  RoomPlayer* member = Member(relayed.sender);
  if (!member) return;
  if constexpr (std::same_as<Body, wire::SealRoom>) {
    stay_->room.open = stay_->room.visible = false;
  } else if constexpr (std::same_as<Body, wire::Property>) {
    member->Set(relayed.body);
  } else {
    // A copy, since a listener may leave the room.
    const RoomPlayer sender = *member;
    if constexpr (std::same_as<Body, wire::Spawn>)
      Tell(&RoomListener::OnSpawn, sender, relayed.body);
    if constexpr (std::same_as<Body, wire::Call>) Tell(&RoomListener::OnCall, sender, relayed.body);
    if constexpr (std::same_as<Body, wire::Pose>) Tell(&RoomListener::OnPose, sender, relayed.body);
  }
}

}  // namespace engine
