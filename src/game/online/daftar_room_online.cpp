/*
 * Shows the open rooms as rows to tap, joins or makes a random room, and prints the current room.
 * A refresh clears the rows and joins the lobby; a room list that arrives is matched to the rows
 * on screen, and a tap joins by the name stored in the row. When a random join fails, a new room
 * is made instead.
 */
#include "game/online/daftar_room_online.h"

#include "game/common/player_name.h"

namespace game {

void ItemRoomOnline::OnCreate() {
  object().Get<Button>().clicked.Connect(*this, [this] { OnClickRoom(); });
}

void ItemRoomOnline::SetInfo(const RoomInfo& room) {
  // Joining and row matching use the raw name; the tidied one is only for display.
  namaRoom = room.name;
  namaRoomText->text = TidyName(room.name);
  jumlahPemainText->text = fmt::format("{}/{}", room.playerCount, room.maxPlayers);
}

void ItemRoomOnline::OnClickRoom() {
  if (namaRoom.empty()) return;
  log().Info("Join ke room: " + TidyName(namaRoom));
  game().Use<RoomClient>().JoinRoom(namaRoom);
}

void DaftarRoomOnline::OnStart() {
  refreshButton->clicked.Connect(*this, [this] { RefreshRoomList(); });
  RefreshRoomList();
}

void DaftarRoomOnline::RefreshRoomList() {
  parentItemRoom->DestroyChildren();
  objKosong->SetActive(false);
  statusText->text = "Mengambil daftar room...";
  rooms().JoinLobby();
}

void DaftarRoomOnline::DisplayRoomList(std::span<const RoomInfo> list) {
  // Rows are kept where they can be, so that a finger on one outlasts a change elsewhere.
  std::map<std::string, ItemRoomOnline*> stale;
  for (const Object* row : parentItemRoom->Children()) {
    auto& item = row->Get<ItemRoomOnline>();
    // A second row with the same name cannot enter the map, so it is destroyed here.
    if (!stale.emplace(item.namaRoom, &item).second) item.object().Destroy();
  }
  for (const RoomInfo& room : list) {
    if (!room.open || !room.visible) continue;
    // Taking the row out of the map marks it as in use; what is left after the loop belongs to
    // rooms that are gone, closed or hidden.
    const auto kept = stale.extract(room.name);
    (kept ? *kept.mapped() : parentItemRoom->Spawn(prefabItemRoom).Get<ItemRoomOnline>())
        .SetInfo(room);
  }
  for (const auto& [name, item] : stale) item->object().Destroy();
  objKosong->SetActive(parentItemRoom->Children().empty());
}

void RandomJoinRoom::OnStart() {
  joinButton->clicked.Connect(*this, [this] { JoinRandomRoom(); });
}

void RandomJoinRoom::OnRandomJoinFailed() {
  log().Info("Gagal bergabung ke room random. Membuat room baru...");
  CreateRoom();
}

void RandomJoinRoom::CreateRoom() {
  rooms().CreateRoom(fmt::format("RandomJoinRoom_{}", 1000 + random().Index(8999)), 2);
}

void RandomJoinRoom::OnCreatedRoom() {
  log().Info("Room baru berhasil dibuat: " + TidyName(rooms().Room()->name));
}

void RandomJoinRoom::OnJoinedRoom() {
  log().Info("Bergabung ke room: " + TidyName(rooms().Room()->name));
}

void InfoRoomManager::OnFrameEnd(float) {
  // Asked anew each frame, so the labels also revert once there is no room.
  const RoomInfo* room = game().Use<RoomClient>().Room();
  teksNamaRoom->text = room ? "Room: " + TidyName(room->name) : "Belum bergabung dengan Room";
  teksJumlahPemain->text =
      room ? fmt::format("Pemain: {} / {}", room->playerCount, room->maxPlayers) : "-";
}

}  // namespace game
