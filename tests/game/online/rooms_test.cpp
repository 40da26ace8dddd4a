/*
 * Takes several simulated clients along the way to an online match: connecting to a server, making
 * or joining a room, taking slots, pressing start and chatting. Clients mostly act through their
 * own screens, and many results are read on another client, since a change counts only once it has
 * travelled. Await covers what depends on the server's answer; Step lets game time pass so that
 * calls can spread.
 */
#include <gmock/gmock.h>

#include "game/common/keys.h"
#include "game/common/scene_names.h"
#include "game/online/chat_manager_photon.h"
#include "game/online/photon_fighter.h"
#include "game/online/spawn_karakter_prefabs.h"
#include "support/online_match.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::OnlineMatch;
using support::Playtest;
using testing::StartsWith;

SpawnKarakterPrefabs& Slots(const Playtest& game) {
  return game.First("SpawnKarakterPrefabs").Get<SpawnKarakterPrefabs>();
}

// The first makes the room and the others join it; nobody takes a slot.
void Gather(OnlineMatch& match, int players, int roomSize) {
  for (int player = 0; player < players; ++player) {
    match.Add();
    match.Connect(player);
    player == 0 ? match.CreateRoom(player, roomSize) : match.JoinRoom(player);
  }
}

// Who sits where, as one client has it.
std::string Seating(const Playtest& game) {
  // One character for each slot, team 1 before team 2: the last of the occupant's nickname, or a
  // dash. Pemain0 alone in the second slot of team 2 gives "---0". Nicknames must not be empty and
  // must differ in their last character.
  std::string names;
  for (const Seat seat : {Seat{1, 0}, {1, 1}, {2, 0}, {2, 1}}) {
    const RoomPlayer* player = Slots(game).Occupant(seat);
    names += player ? player->nickname.back() : '-';
  }
  return names;
}

TEST(Connecting, FailsOverUntilEveryServerIsFullAndCanThenBeTriedAgain) {
  // With room for one user on a server, a single guest is enough to fill it.
  OnlineMatch match({}, {.maxUsers = 1});
  Playtest& first = match.Add();
  const auto servers = first.game().Use<Settings>().appIDs;
  // A deque keeps its elements in place as it grows, so the clients are never moved while they
  // connect.
  std::deque<RoomClient> crowd;
  // Fills the first 24 servers, so the automatic connection has to pass them all and lands on 25.
  // That takes the last free place, and the next client finds every server full.
  for (const auto& [appId, host, port] : std::span(servers).first(24)) {
    RoomClient& guest = crowd.emplace_back();
    guest.Connect({appId, host, port});
  }
  match.Await([&] {
    // The guests have no game to run them, so they must be polled here or they would never finish
    // connecting.
    std::ranges::for_each(crowd, &RoomClient::Poll);
    return std::ranges::all_of(crowd, &RoomClient::IsConnected);
  });
  match.Connect(0);
  EXPECT_EQ(first.Text("textInfoMasukServerKeBerapa"), "Tersambung ke Server 25");

  Playtest& late = match.Add();
  late.Load(scenes::kMultiplayer);
  late.Tap("ButtonHubungkanOtomatisServer");
  match.Await([&] { return late.Shows("Semua server penuh. Silakan coba lagi nanti."); });
  late.Tap("ButtonHubungkanOtomatisServer");
  EXPECT_THAT(late.Text("textInfoKeadaanServer"), StartsWith("Mencoba sambung ke server"));
}

TEST(Connecting, AServersButtonLeadsToItsOwnRoomsAndBack) {
  OnlineMatch match;
  Gather(match, 1, 2);
  Playtest& game = match.Add();
  game.Load(scenes::kMultiplayer);
  // The room made above is on server 1, so server 7 must show an empty list, and going back to
  // server 1 must show the room again.
  game.Tap("Server 7");
  match.Await([&] { return game.Shows("objKosong"); });
  EXPECT_EQ(game.Text("textInfoMasukServerKeBerapa"), "Tersambung ke Server 7");

  game.Tap("ButtonKeluarDariServer");
  game.Frame();
  game.Tap("Server 1");
  match.Await([&] { return game.Shows("parentItemRoom/arena"); });
  EXPECT_EQ(game.Text("jumlahPemainText"), "1/2");
}

TEST(Connecting, WithoutAServerSaysSoAndLeavesAWayBack) {
  OnlineMatch match;
  Playtest& game = match.Add();
  // The server is gone before the button is pressed, so the attempt can end only in the timeout
  // message.
  match.server.reset();
  game.Load(scenes::kMultiplayer);
  game.Tap("ButtonHubungkanOtomatisServer");
  match.Await([&] { return game.Shows("Terputus: Server tidak menjawab"); });
  game.Tap("ButtonPindahScene");
  EXPECT_EQ(game.SceneName(), scenes::kLobby);
}

TEST(Rooms, RefusalsAreExplainedAndARandomJoinFindsOrMakesARoom) {
  OnlineMatch match;
  // Two players in a room of two give both refusals their cause: the name is in use and the room
  // is full.
  Gather(match, 2, 2);
  Playtest& game = match.Add();
  match.Connect(2);
  game.Tap("createRoomButton");
  EXPECT_EQ(game.Text("isiPesan"), "Nama room tidak boleh kosong!");
  game.Tap("OK");

  game.Tap("roomNameInputField");
  game.Type("arena");
  struct Refused {
    const char* button;
    const char* why;
    const char* status;
  };
  for (const auto& [button, why, status] :
       {Refused{"createRoomButton", "Nama room sudah dipakai", "Membuat room..."},
        Refused{"joinRoomButton", "Room sudah penuh", "Bergabung ke room..."}}) {
    game.Tap(button);
    const std::string message = std::string("Room penuh atau gagal masuk: ") + why;
    match.Await([&] { return game.Shows(message); });
    EXPECT_EQ(game.Text("keadaan/statusText"), status) << "the message above tells what happened";
  }

  match.Add();
  match.Connect(3);
  // One after the other: player 2 finds no room with a free place and makes one, and only when it
  // is inside does player 3 look and find it. Pressing together, each might make a room of its
  // own.
  for (const int player : {2, 3}) {
    match[player].Tap("joinButton");
    match.Await([&] { return match.Rooms(player).InRoom(); });
  }
  match.Step(0.2);
  EXPECT_THAT(game.Text("teksNamaRoom"), StartsWith("Room: RandomJoinRoom_"));
  EXPECT_EQ(game.Text("teksJumlahPemain"), "Pemain: 2 / 2");
}

TEST(Slots, AreChangedOnlyBetweenTeamsAndGivenToWhoeverWaits) {
  OnlineMatch match;
  Gather(match, 2, 4);
  match.TakeSlot(0, 1, 0);
  // A press on the other slot of one's own team changes nothing, so the seating stays "0---".
  match[0].Tap("slot1/pilihanTim1");
  match.Step(0.2);
  EXPECT_EQ(Seating(match[1]), "0---");
  // Moving to the other team also frees the old slot, which the other client must see as available
  // again.
  match.TakeSlot(0, 2, 1);
  match.Step(0.2);
  EXPECT_EQ(Seating(match[1]), "---0");
  EXPECT_TRUE(match[1].IsLit("slot0/pilihanTim1"));

  match.Step(2);
  // Player 1 has pressed no slot; waiting in the room was enough to be given one. Two of four
  // seats are taken, so start stays dark.
  EXPECT_TRUE(Slots(match[1]).OwnSeat());
  EXPECT_FALSE(match[0].IsLit("mulaiButton"));
}

TEST(Slots, OfFourWhoPressOneAtOnceEachEndsInTheirOwn) {
  // With this delay the four presses cross on the way, each made before its player can know of the
  // others.
  OnlineMatch match(support::LinkQuality{.delay = 40ms});
  Gather(match, 4, 4);
  match.Step(0.1);
  for (int player = 0; player < 4; ++player) match[player].Tap("slot0/pilihanTim1");
  match.Step(1.5);
  for (int player = 0; player < 4; ++player) {
    // Who gets which slot is left open; all clients must only agree on it, and the lit start
    // button shows that both teams are full.
    EXPECT_EQ(Seating(match[player]), Seating(match[0]));
    EXPECT_TRUE(match[player].IsLit("mulaiButton"));
  }
}

TEST(Slots, AfterLeavingAndReturningOneFighterEachHoweverOftenStartIsPressed) {
  OnlineMatch match;
  Gather(match, 2, 2);
  match.TakeSlot(0, 1, 0);
  match.TakeSlot(1, 2, 0);
  match[1].Tap("ButtonKeluarDariRoom");
  match.Await([&] { return match.Rooms(0).Players().size() == 1; });
  EXPECT_FALSE(match[0].IsLit("mulaiButton"));
  // Player 0 changes teams while player 1 is away, so the returning client must get the present
  // seating, "--0-", and not the one it left.
  match.TakeSlot(0, 2, 0);
  match.JoinRoom(1);
  match.Step(0.2);
  EXPECT_EQ(Seating(match[1]), "--0-");
  match.TakeSlot(1, 1, 0);
  match.Step(0.2);

  // Emitting the click directly, with no step in between, brings all three presses to the handlers
  // before any of the calls has had time to spread. Still only one fighter of each team may
  // appear.
  for (const int player : {0, 1, 0}) Slots(match[player]).mulaiButton->clicked.Emit();
  match.Step(0.5);
  for (const int player : {0, 1}) {
    EXPECT_EQ(match[player].Select("Boran Tim1").size(), 1);
    EXPECT_EQ(match[player].Select("Boran Tim2").size(), 1);
    EXPECT_FALSE(match.Rooms(player).Room()->open);
  }
}

// Nobody is left without a slot at the start, since a start counts only once both teams are full.
TEST(Slots, AStartForcedBeforeTheTeamsAreFullStartsNothing) {
  OnlineMatch match;
  Gather(match, 2, 2);
  match.TakeSlot(0, 1, 0);
  // The button is not lit with a team empty, so the click is emitted directly to reach the handler
  // anyway.
  Slots(match[0]).mulaiButton->clicked.Emit();
  match.Step(3);
  for (const int player : {0, 1}) {
    EXPECT_FALSE(match[player].Shows("Boran Tim1"));
    EXPECT_FALSE(Slots(match[player]).HasStarted());
    EXPECT_TRUE(match.Rooms(player).Room()->open);
  }
}

TEST(Chat, ShowsTheRoomsNameForTheSenderAndKeepsOnlyTheLatestRows) {
  OnlineMatch match;
  Gather(match, 2, 2);
  match[0].Tap("MatikanNotif");
  match[0].Tap("tombolKirim");
  match[0].Tap("inputPesan");
  match[0].Type("<color=red>halo");
  match[0].Tap("tombolKirim");
  match.Step(0.2);
  EXPECT_TRUE(match[1].Shows("objTandaNotif"));
  match[1].Tap("MatikanNotif");
  EXPECT_FALSE(match[1].Shows("objTandaNotif"));
  EXPECT_EQ(match[1].Text("prefabPesan"), "Pemain0 : <color=red>halo");

  auto& view = match[0].First("ChatManagerPhoton").Get<NetworkView>();
  // Sent past the input field under a made-up name and with a line break at the end. The receiver
  // must show the nickname that the room knows, and of the 200 messages keep only the latest rows,
  // 199 among them.
  for (int i = 0; i < 200; ++i) view.Send(calls::kTerimaPesan, "Admin", fmt::format("{}\n", i));
  match.Step(0.2);
  EXPECT_EQ(match[1].Select("prefabPesan").size(), ChatManagerPhoton::kMostRows);
  EXPECT_TRUE(match[1].Shows("Pemain0 : 199"));
}

}  // namespace
}  // namespace game
