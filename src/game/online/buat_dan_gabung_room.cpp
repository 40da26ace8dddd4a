/*
 * Takes the player from a choice of server through the lobby into a named room and out again. The
 * automatic connect tries the servers in turn and moves on when one is full, while
 * PhotonServerConnector offers a button for each. Both components hear the callbacks of the
 * connection, and they share currentAppIDIndex and sedangMenghubungkan to tell which of them began
 * it. Buttons mostly send requests; the panels follow when the callbacks arrive.
 */
#include "game/online/buat_dan_gabung_room.h"

#include "game/common/player_name.h"
#include "game/common/settings.h"

namespace game {

namespace {

constexpr int kServers = std::tuple_size_v<decltype(Settings::appIDs)>;

void Connect(Game& game, int server) {
  // The index counts from 0 and must be below kServers; at() throws otherwise.
  const auto& [appId, host, port] = game.Use<Settings>().appIDs.at(server);
  game.Use<RoomClient>().Connect({appId, host, port});
}

}  // namespace

void BuatDanGabungRoom::OnStart() {
  createRoomButton->clicked.Connect(*this, [this] { CreateRoom(); });
  joinRoomButton->clicked.Connect(*this, [this] { JoinRoom(); });
  objhubungkanKeServerOnline->SetActive(true);
  dropdownJumlahPlayer->SetOptions({"2", "4"});
  dropdownJumlahPlayer->changed.Connect(*this, [this](int i) { UpdateJumlahMaksPlayer(i); });
  // Takes over the choice that the dropdown starts with, without waiting for a change. Index 0
  // gives 2 players, index 1 gives 4.
  UpdateJumlahMaksPlayer(dropdownJumlahPlayer->value());
}

void BuatDanGabungRoom::ButtonHubungkanOtomatisServer() {
  // Reached once OnDisconnected has stepped past the last server. With three servers, 0, 1 and 2
  // are tried and index 3 ends the chain here, so full servers are not retried endlessly.
  if (currentAppIDIndex >= kServers) {
    textInfoKeadaanServer->text = "Semua server penuh. Silakan coba lagi nanti.";
    // The next press starts over.
    currentAppIDIndex = 0;
    return log().Error("Semua App ID penuh!");
  }
  // Sets the flag and tests its old value in one step, so a press during a running attempt does
  // nothing.
  if (std::exchange(sedangMenghubungkan, true)) return;
  log().Info(fmt::format("Mencoba konek ke App ID: {}", currentAppIDIndex + 1));
  textInfoKeadaanServer->text = fmt::format("Mencoba sambung ke server {}", currentAppIDIndex + 1);
  Connect(game(), currentAppIDIndex);
}

void BuatDanGabungRoom::OnJoinedLobby() {
  sedangMenghubungkan = false;
  objhubungkanKeServerOnline->SetActive(false);
  statusText->text = "Terhubung. Silakan buat atau join room.";
  textInfoMasukServerKeBerapa->text = fmt::format("Tersambung ke Server {}", currentAppIDIndex + 1);
}

void BuatDanGabungRoom::OnDisconnected(DisconnectCause cause) {
  // Must be cleared before the retry below, which would otherwise return at its own guard.
  sedangMenghubungkan = false;
  objhubungkanKeServerOnline->SetActive(true);
  log().Warning(fmt::format("Terputus karena: {}", NameOf(cause)));
  // Only a full server moves the index on. After any other cause it stays, and the next press
  // tries the same server again.
  if (cause == DisconnectCause::ServerFull) {
    ++currentAppIDIndex;
    ButtonHubungkanOtomatisServer();
  } else {
    textInfoKeadaanServer->text = fmt::format("Terputus: {}", NameOf(cause));
  }
}

bool BuatDanGabungRoom::ValidasiData() {
  // Judges the tidied name, the same text that is sent, so input that tidies away to nothing never
  // becomes a request.
  const bool named = !TidyName(roomNameInputField->text).empty();
  if (!named) objPanelPesan.Show("Nama room tidak boleh kosong!");
  return named;
}

void BuatDanGabungRoom::CreateRoom() {
  if (!ValidasiData()) return;
  rooms().CreateRoom(TidyName(roomNameInputField->text), jumlahMaksPlayerRoom);
  // Only says that the request is out; OnCreatedRoom and OnJoinedRoom report success.
  statusText->text = "Membuat room...";
}

void BuatDanGabungRoom::JoinRoom() {
  if (!ValidasiData()) return;
  rooms().JoinRoom(TidyName(roomNameInputField->text));
  statusText->text = "Bergabung ke room...";
}

void BuatDanGabungRoom::OnJoinedRoom() {
  statusText->text = "Berhasil gabung ke room!";
  objPanelLogin->SetActive(false);
  objPanelLobby->SetActive(true);
  SpawnKarakterPrefabs->MulaiSemuaSistem();
}

void BuatDanGabungRoom::ButtonKeluarDariRoom() {
  // The panels are left alone here and switch in OnLeftRoom, once the room has really been left.
  if (rooms().InRoom()) rooms().LeaveRoom();
}

void BuatDanGabungRoom::OnLeftRoom() {
  objPanelLobby->SetActive(false);
  objPanelLogin->SetActive(true);
}

void PhotonServerConnector::GenerateButtons() {
  for (int server = 0; server < kServers; ++server) {
    Object& button = buttonParent->Spawn(buttonPrefab);
    button.FindBeneath<Label>()->text = fmt::format("Server {}", server + 1);
    // The number is captured by value because the press comes long after the loop has ended. It
    // counts from 0, so the button that reads "Server 1" connects to server 0.
    button.Get<Button>().clicked.Connect(*this, [this, server] { ConnectToServer(server); });
  }
}

void PhotonServerConnector::ConnectToServer(int server) {
  // Remembered until the connection succeeds or drops, so that OnConnectedToMaster knows a button
  // chose this server.
  currentServerID = server;
  // Any automatic attempt is replaced by this one.
  BuatDanGabungRoom->sedangMenghubungkan = false;
  objPanelHubungkeServer->SetActive(true);
  ShowLog("Menghubungkan ke server...");
  Connect(game(), server);
  log().Info(fmt::format("Menyambungkan ke server: {}", server + 1));
}

void PhotonServerConnector::OnConnectedToMaster() {
  log().Info("Terhubung ke layanan room.");
  ShowLog("Berhasil terhubung ke server.");
  objPanelHubungkeServer->SetActive(false);
  // Read and cleared together, so a later automatic connect is not taken for this choice. The
  // button "Server 3" leaves 2 here, and copying it lets OnJoinedLobby show server 3. If an
  // automatic attempt has begun since, its own index stands.
  const int chosen = std::exchange(currentServerID, -1);
  if (chosen >= 0 && !BuatDanGabungRoom->sedangMenghubungkan) {
    BuatDanGabungRoom->currentAppIDIndex = chosen;
  }
}

void PhotonServerConnector::OnDisconnected(DisconnectCause cause) {
  // A choice that failed must not be credited to the next connection.
  currentServerID = -1;
  log().Warning(fmt::format("Putus koneksi: {}", NameOf(cause)));
  objPanelHubungkeServer->SetActive(true);
  ShowLog(fmt::format("Gagal terhubung: {}", NameOf(cause)));
}

void PhotonServerConnector::OnJoinFailed(Refusal refusal) {
  log().Error(fmt::format("Gagal masuk room: {}", NameOf(refusal)));
  ShowLog(fmt::format("Room penuh atau gagal masuk: {}", NameOf(refusal)));
}

void PhotonServerConnector::ButtonKeluarDariServer() {
  // Without a connection there is nothing to end. Otherwise OnDisconnected brings the panel back.
  if (!rooms().IsConnected()) return;
  rooms().Disconnect();
  log().Info("Keluar dari layanan room.");
}

}  // namespace game
