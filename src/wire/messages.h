#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What a room client and the room server say to each other.
namespace wire {

// Goes up with every change to the messages below, their order in the two variants included.
constexpr uint8_t kVersion = 1;

// Texts are UTF-8, and their limits count bytes.
constexpr size_t kMaxName = 96;  // of an application, room, player, property, template or call
constexpr size_t kMaxText = 1024;
constexpr size_t kMaxArguments = 8;
constexpr size_t kMaxProperties = 4;  // per player
constexpr size_t kMaxSpawns = 16;     // per player
constexpr size_t kMaxPlayers = 8;     // per room
constexpr size_t kMaxRooms = 512;     // per application

// Given on entering a room and never reused: whoever entered earlier has the lower id.
using PlayerId = uint32_t;
constexpr PlayerId kNobody = 0;

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};

using Value = std::variant<bool, int32_t, float, std::string, Point>;

// Names one object on every client. A scene's own objects are owned by nobody.
struct ViewId {
  PlayerId owner = kNobody;
  uint16_t number = 0;
  auto operator<=>(const ViewId&) const = default;
};

struct Property {
  std::string key;
  Value value;
};

struct Player {
  PlayerId id = kNobody;
  std::string nickname;
  std::vector<Property> properties;

  // Null when unset.
  const Value* Find(std::string_view key) const;
  // False when there is no room for another key.
  bool Set(const Property& property);
};

struct RoomInfo {
  std::string name;
  uint8_t playerCount = 0;
  uint8_t maxPlayers = 0;
  bool open = true;
  bool visible = true;
};

enum class Refusal : uint8_t {
  NotConnected,
  BadRequest,
  NameTaken,
  TooManyRooms,
  NoSuchRoom,
  RoomFull,
  RoomClosed,
  NoMatch,
  Last = NoMatch
};

enum class DisconnectCause : uint8_t {
  TimedOut,
  ByClient,
  UnknownHost,
  Unreachable,
  ServerFull,
  ServerClosed,
  WrongVersion,
  BadMessage,
  Flooding,
  Backlog,
  Last = Backlog
};

// Requests that the server answers.

struct Hello {
  uint8_t version = kVersion;
  std::string application;
};

struct JoinLobby {};

struct EnterRoom {
  enum class Way : uint8_t { Create, ByName, Random, Last = Random };
  Way way = Way::Create;
  std::string name;
  uint8_t maxPlayers = 0;
  std::string nickname;
};

struct LeaveRoom {};

// Requests that the server passes on to the sender's room, as does `Property`.

// Closes the room to joiners and takes it off the list.
struct SealRoom {};

struct Spawn {
  uint16_t number = 0;  // a player's spawns count up from 1
  std::string templateName;
  Point position;
};

struct Call {
  ViewId view;
  std::string name;
  std::vector<Value> arguments;
  bool buffered = false;  // kept for later joiners, while the sender stays
  bool ordered = false;   // returned to the sender too, so that everyone sees one order
};

// The streamed state of one of the sender's spawns.
struct Pose {
  uint16_t number = 0;
  Point position;
  bool facingLeft = false;
};

using Request =
    std::variant<Hello, JoinLobby, EnterRoom, LeaveRoom, SealRoom, Property, Spawn, Call, Pose>;

// What the server tells a client.

struct Welcome {};
struct LobbyJoined {};

struct RoomList {
  std::vector<RoomInfo> rooms;
};

struct RoomEntered {
  RoomInfo room;
  bool created = false;
  PlayerId self = kNobody;
  std::vector<Player> players;
};

struct RoomRefused {
  Refusal reason = Refusal::BadRequest;
};

struct RoomLeft {};

struct PlayerEntered {
  Player player;
};

struct PlayerLeft {
  PlayerId id = kNobody;
};

// A request passed on. Only the server ever writes `sender`.
template <class Body>
struct From {
  PlayerId sender = kNobody;
  Body body;
};

using Event =
    std::variant<Welcome, LobbyJoined, RoomList, RoomEntered, RoomRefused, RoomLeft, PlayerEntered,
                 PlayerLeft, From<SealRoom>, From<Property>, From<Spawn>, From<Call>, From<Pose>>;

}  // namespace wire
