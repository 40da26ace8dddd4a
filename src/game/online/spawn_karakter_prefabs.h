#pragma once

#include <map>

#include "engine/rooms/network_scene.h"
#include "game/online/call_checks.h"
#include "game/online/photon_player_camera_follow.h"
#include "game/online/tim.h"

namespace game {

// A slot of a team.
struct Seat {
  int tim;
  int index;
  auto operator<=>(const Seat&) const = default;
};

// The team slots, the rule for starting, and the creation of the local player's fighter.
//
// A choice counts only once it is back from the server. All clients hear the choices in one order,
// so they seat the same players, whoever pressed at the same moment.
class SpawnKarakterPrefabs : public RoomComponent {
 public:
  // A player's property: the roster index that their slot shows.
  static constexpr const char* kKarakterDipilih = "KarakterDipilih";

  // By slot.
  std::vector<Ref<Button>> pilihanTim1;
  std::vector<Ref<Button>> pilihanTim2;
  // The names of the network templates, by roster index.
  std::vector<std::string> karakterPrefabsTim1;
  std::vector<std::string> karakterPrefabsTim2;
  Ref<Object> spawnPointTim1;
  Ref<Object> spawnPointTim2;
  Ref<NetworkScene> network;
  Ref<game::PhotonPlayerCameraFollow> PhotonPlayerCameraFollow;
  Ref<Button> mulaiButton;
  LinkAllowance link;

  // On entering a room.
  void MulaiSemuaSistem();

  std::optional<Seat> OwnSeat() const { return SeatOf(rooms().LocalId()); }
  std::optional<Seat> SeatOf(PlayerId player) const;
  // Null for a free slot.
  const RoomPlayer* Occupant(Seat seat) const;
  int PlayersIn(int tim) const;
  // The start rule.
  bool TeamsAreFull() const;
  bool HasStarted() const { return started_; }

  void OnStart() override;
  void OnLeftRoom() override;
  void OnPlayerLeft(const RoomPlayer& player) override;

 private:
  Routine AutoPilihSetelahDelay();
  void AutoPilihPosisi();
  void PilihTim(Seat seat);
  void Claim(Seat seat);
  void UpdateTimButtonsRPC(const RoomPlayer& sender, Seat seat);
  void OnOwnClaimAnswered(bool granted);
  void UpdateButtons();
  void Spawn_Karakter(const RoomPlayer& sender);
  void SpawnKarakter(Seat seat);
  bool MaySpawn(const RoomPlayer& sender, const wire::Spawn& spawn) const;
  const std::vector<std::string>& KarakterPrefabs(int tim) const {
    return tim == 1 ? karakterPrefabsTim1 : karakterPrefabsTim2;
  }
  std::vector<std::pair<Seat, Button*>> SlotButtons() const;

  int maxPlayersPerTeam = 0;
  std::map<PlayerId, Seat> seats_;
  bool claiming_ = false;
  bool started_ = false;
  RoutineHandle autoPilih_;
};

// Takes every client from the room's panel into the match.
class MulaiPermainanMultiplayer : public Component {
 public:
  Ref<Object> panelMenu;
  Ref<Object> panelGameplay;
  Ref<Button> mulaiButton;

  void OnStart() override;

 private:
  void MulaiPermainan();
  void AktifkanPanelGameplayUntukSemua(const RoomPlayer& sender);
};

}  // namespace game
