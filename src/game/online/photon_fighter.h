#pragma once

#include <set>

#include "engine/rooms/network_view.h"
#include "game/fighter/fighter.h"
#include "game/online/calls.h"
#include "game/online/press_ledger.h"

namespace game {

// Whose fighter this is.
class PhotonPlayerData : public Component {
 public:
  int playerTim = 1;
  // The spawner sets it on the owner's copy; the others learn it, and the name, from there.
  int urutanDiTim = 0;
  std::string namaPemain;

  void OnStart() override;

 private:
  void KirimData(const RoomPlayer& sender, const std::string& nama, int urutan);
};

// A fighter in a room: every client has a copy, and a press on its owner's HUD runs on all of them,
// as far as that copy's ledger allows.
class PhotonFighter : public Fighter {
 public:
  NetworkView& view() const { return object().Get<NetworkView>(); }
  PressLedger& presses() { return presses_; }
  Ticks StartedAt() const { return startedAt_; }

  void OnStart() override { startedAt_ = game().clock().now(); }

  bool OwnsHud() const override { return view().IsMine(); }
  std::string_view EnemyTag() const override { return targetMusuh; }
  void Bind(Action action, Button& button, Component& owner,
            std::function<void()> handler) override;
  // The movement lock.
  void Hold(Object& enemy, float seconds) override;

  // `Bind` for a call of the component's own. However many listen, a press sends it once.
  void BindCall(const calls::GameCall<>& call, Button& button, Component& owner,
                std::function<void()> handler);
  // On every copy, at the start: the owner tells the others its enemy tag by this call.
  void ShareEnemyTag(const calls::TagCall& call);

 private:
  std::string targetMusuh;
  std::set<std::pair<std::string_view, const Button*>> bound_;
  PressLedger presses_{*this};
  Ticks startedAt_ = 0;
};

// For any component on the root of a fighter in a room.
inline PhotonFighter& OnlineFighter(const Component& part) {
  return part.object().Get<PhotonFighter>();
}
inline NetworkView& ViewOf(const Component& part) { return part.object().Get<NetworkView>(); }

// Scales every copy by its owner's upgrade level. Cooldowns stay as they are.
class PhotonPlayerTingkatKemampuan : public Component {
 public:
  void OnStart() override;

 private:
  void EksekusiUpgrade();
  void KirimUpgrade(int level);

  bool upgraded_ = false;
};

}  // namespace game
