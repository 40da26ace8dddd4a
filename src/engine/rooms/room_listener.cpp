/*
 * Turns the reasons for a disconnect or a refusal into short Indonesian messages for the player.
 */
#include "engine/rooms/room_listener.h"

namespace engine {

std::string_view NameOf(DisconnectCause cause) {
  // The switch has no `default`, so a compiler that warns of unhandled enum values can point to a
  // cause added without words.
  switch (cause) {
    case DisconnectCause::TimedOut: return "Waktu koneksi habis";
    case DisconnectCause::ByClient: return "Keluar dari server";
    case DisconnectCause::UnknownHost: return "Alamat server tidak ditemukan";
    case DisconnectCause::Unreachable: return "Server tidak menjawab";
    case DisconnectCause::ServerFull: return "Server penuh";
    case DisconnectCause::ServerClosed: return "Server ditutup";
    case DisconnectCause::WrongVersion: return "Versi tidak cocok";
    case DisconnectCause::BadMessage: return "Pesan tidak sah";
    case DisconnectCause::Flooding: return "Terlalu banyak pesan";
    case DisconnectCause::Backlog: return "Koneksi terlalu lambat";
  }
  // Reached only by a value outside the cases, which gives an empty text.
  return {};
}

std::string_view NameOf(Refusal refusal) {
  switch (refusal) {
    // `RoomClient::Enter` gives this reason and the next one itself, without asking the server.
    case Refusal::NotConnected: return "Belum terhubung ke server";
    case Refusal::BadRequest: return "Nama atau ukuran room tidak sah";
    case Refusal::NameTaken: return "Nama room sudah dipakai";
    case Refusal::TooManyRooms: return "Terlalu banyak room";
    case Refusal::NoSuchRoom: return "Room tidak ditemukan";
    case Refusal::RoomFull: return "Room sudah penuh";
    case Refusal::RoomClosed: return "Room sudah ditutup";
    case Refusal::NoMatch: return "Tidak ada room yang terbuka";
  }
  return {};
}

}  // namespace engine
