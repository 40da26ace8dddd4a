#pragma once

#include "game/common/message_panel.h"
#include "game/online/photon_gameplay_manager.h"

namespace game {

// Tells the player when the server or another player is gone from an undecided match.
class PengawasKoneksi : public RoomComponent {
 public:
  Ref<PhotonGameplayManager> manager;
  // Its only way on is to the lobby.
  MessagePanel panelTerputus;
  // Offers to play on, since the tower can still be felled.
  MessagePanel panelLawanKeluar;
  MessagePanel pesanPemainKeluar;

  void OnDisconnected(DisconnectCause cause) override;
  void OnPlayerLeft(const RoomPlayer& player) override;

 private:
  bool MatchIsOn() const;
};

}  // namespace game
