#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/common/message_panel.h"
#include "game/online/spawn_karakter_prefabs.h"

namespace game {

// The way from the first screen into a room: the automatic connect, named rooms, and the panels.
// The connection lasts as long as it does.
class BuatDanGabungRoom : public RoomComponent {
 public:
  Ref<game::SpawnKarakterPrefabs> SpawnKarakterPrefabs;
  Ref<InputField> roomNameInputField;
  Ref<Label> statusText;
  Ref<Button> createRoomButton;
  Ref<Button> joinRoomButton;
  Ref<Object> objPanelLogin;
  Ref<Object> objPanelLobby;
  Ref<Object> objhubungkanKeServerOnline;
  Ref<Label> textInfoKeadaanServer;
  MessagePanel objPanelPesan;
  Ref<Dropdown> dropdownJumlahPlayer;
  int jumlahMaksPlayerRoom = 4;
  // Into the settings' list of servers.
  int currentAppIDIndex = 0;
  bool sedangMenghubungkan = false;
  Ref<Label> textInfoMasukServerKeBerapa;

  void ButtonHubungkanOtomatisServer();
  void ButtonKeluarDariRoom();

  void OnStart() override;
  void OnDestroy() override { rooms().Disconnect(); }
  void OnConnectedToMaster() override { rooms().JoinLobby(); }
  void OnJoinedLobby() override;
  void OnDisconnected(DisconnectCause cause) override;
  void OnCreatedRoom() override { statusText->text = "Room berhasil dibuat!"; }
  void OnJoinedRoom() override;
  void OnLeftRoom() override;

 private:
  void UpdateJumlahMaksPlayer(int index) { jumlahMaksPlayerRoom = index * 2 + 2; }
  void CreateRoom();
  void JoinRoom();
  bool ValidasiData();
};

// One button for each server, and the messages about the connection.
class PhotonServerConnector : public RoomComponent {
 public:
  Ref<game::BuatDanGabungRoom> BuatDanGabungRoom;
  Ref<Object> objPanelHubungkeServer;
  Ref<Object> buttonParent;
  Template buttonPrefab;
  MessagePanel objPanelPesan;
  // -1 unless a server's button began the connection.
  int currentServerID = -1;

  void ButtonKeluarDariServer();

  void OnStart() override { GenerateButtons(); }
  void OnConnectedToMaster() override;
  void OnDisconnected(DisconnectCause cause) override;
  void OnJoinFailed(Refusal refusal) override;

 private:
  void GenerateButtons();
  void ConnectToServer(int server);
  void ShowLog(std::string pesan) { objPanelPesan.ShowFor(3, std::move(pesan)); }
};

}  // namespace game
