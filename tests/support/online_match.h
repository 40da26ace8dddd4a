#pragma once

#include <deque>
#include <optional>

#include "engine/rooms/room_client.h"
#include "game/common/roster.h"
#include "server/rooms/room_server.h"
#include "support/lossy_relay.h"
#include "support/playtest.h"

namespace support {

// Whole games that meet on a real server in this process, and run in step: no client gets more
// than a few frames ahead of what the others have heard from it. A slow machine therefore makes a
// test longer, but never makes the network look slower to the game.
//
// Players are numbered as they were added. Even ones are team 1 and odd ones team 2.
class OnlineMatch {
 public:
  // With `link`, everyone reaches the server through a bad network, and steps take real time.
  explicit OnlineMatch(std::optional<LinkQuality> link = {},
                       server::RoomServerOptions options = {});

  // Adds 2 or 4 players with these roster indices and brings them into a match that has just
  // passed its first 2.5 s, so that bars and upgrades are in place. `prepare` may write a player's
  // save first.
  void Start(const std::vector<int>& fighters,
             const std::function<void(int player, Playtest&)>& prepare = {});

  // The steps of `Start`. A new player, "Pemain<number>", is still outside the scene.
  Playtest& Add(int karakter = 0);
  void Connect(int player);
  void CreateRoom(int player, int size, const std::string& name = "arena");
  void JoinRoom(int player, const std::string& name = "arena");
  void TakeSlot(int player, int tim, int index);

  Playtest& operator[](int player) { return players_.at(player); }
  int size() const { return static_cast<int>(players_.size()); }
  engine::RoomClient& Rooms(int player);

  // The copy of `owner`'s fighter on `viewer`'s client. Throws when there is none.
  engine::Object& Copy(int viewer, int owner);
  engine::Object& Own(int player) { return Copy(player, player); }
  // Puts every copy of the fighter on the ground at `x`, and has it face that way.
  void Place(int player, float x, bool facingLeft = false);
  // Fills the energy on every copy, so that "btnSkillUltimate" can be tapped.
  void Charge(int player);
  // Takes a team's tower down to `left` on every client, as long punching would. A call the size
  // of a punch then fells it.
  void WeakenTower(int tim, float left);
  // By the HUD's exit button.
  void Leave(int player);

  void Step(double seconds);
  // False when `seconds` of game time pass first.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double seconds);
  // For an answer of the server: delivers what arrives while no game time passes. Throws when it
  // never comes.
  void Await(const std::function<bool()>& done);

  // Reset it to kill the server.
  std::optional<server::RoomServer> server;
  std::optional<LossyRelay> relay;

 private:
  void Frame();
  void MarkFrame(int player);
  bool AllHaveHeard(int frame);
  // What each client knows, for a wait that gives up.
  std::string State();

  std::deque<Playtest> players_;
  int lead_;
  int frame_ = 0;
  std::chrono::steady_clock::time_point nextFrame_;
};

// The roster index of "Boran", and so on.
int Karakter(std::string_view name);

}  // namespace support
