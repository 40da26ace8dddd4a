#pragma once

#include "engine/rooms/room_component.h"
#include "game/common/engine.h"

namespace game {

// A row of the room list; a tap on it joins the room.
class ItemRoomOnline : public Component {
 public:
  Ref<Label> namaRoomText;
  Ref<Label> jumlahPemainText;
  std::string namaRoom;

  void SetInfo(const RoomInfo& room);

  void OnCreate() override;

 private:
  void OnClickRoom();
};

class DaftarRoomOnline : public RoomComponent {
 public:
  Template prefabItemRoom;
  Ref<Object> parentItemRoom;
  Ref<Button> refreshButton;
  Ref<Label> statusText;
  // Shown in place of an empty list.
  Ref<Object> objKosong;

  void OnStart() override;
  void OnJoinedLobby() override { statusText->text = "Daftar Room:"; }
  void OnRoomList(std::span<const RoomInfo> list) override { DisplayRoomList(list); }

 private:
  void RefreshRoomList();
  void DisplayRoomList(std::span<const RoomInfo> list);
};

// Joins any open room, or makes one for two.
class RandomJoinRoom : public RoomComponent {
 public:
  Ref<Button> joinButton;

  void OnStart() override;
  void OnRandomJoinFailed() override;
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;

 private:
  void JoinRandomRoom() { rooms().JoinRandomRoom(); }
  void CreateRoom();
};

class InfoRoomManager : public Component {
 public:
  Ref<Label> teksNamaRoom;
  Ref<Label> teksJumlahPemain;

  void OnFrameEnd(float) override;
};

}  // namespace game
