#include <gmock/gmock.h>

#include "content/online/online.h"
#include "game/online/spawn_karakter_prefabs.h"
#include "support/online_match.h"
#include "support/room_fixture.h"

namespace game {
namespace {

using content::SceneView;
using support::OnlineMatch;
using support::Visitor;

// Room members with no game behind them, which send whatever they are told, seated or not, among
// real games in a real room.
class RawMembers : public testing::Test {
 protected:
  Visitor& Join(std::string_view nickname) {
    Visitor& member = members.emplace_back(wire::kPatience);
    member.SetNickname(nickname);
    member.Connect({"app-1", "127.0.0.1", match.server->Port()});
    Await([&] { return member.Heard("master"); });
    member.JoinRoom("arena");
    Await([&] { return member.InRoom(); });
    return member;
  }

  void Leave(Visitor& member) {
    const PlayerId id = member.LocalId();
    member.LeaveRoom();
    Await([&] { return !match.Rooms(0).FindPlayer(id); });
  }

  // As a game would send it, with the counts that it would send.
  static void Claim(Visitor& member, const char* tim, int index) {
    member.SendCall(Scene(SceneView::Slots, calls::kUpdateTimButtonsRPC.Terms(),
                          {std::string(tim), index, 0, 0, -1}));
  }

  static wire::Call Scene(SceneView view, const CallTerms& terms,
                          std::vector<wire::Value> arguments = {}) {
    return {{wire::kNobody, static_cast<uint16_t>(view)},
            std::string(terms.name),
            std::move(arguments),
            terms.buffered,
            terms.ordered};
  }

  void Await(const std::function<bool()>& done) {
    match.Await([&] {
      for (Visitor& member : members) {
        member.Flush();
        member.Poll();
      }
      return done();
    });
  }
  // Game time for the games, while the members are served.
  void Step(double seconds) {
    for (double time = 0; time < seconds; time += support::Playtest::kFrameTime) {
      Await([] { return true; });
      match.Step(support::Playtest::kFrameTime);
    }
  }

  const SpawnKarakterPrefabs& Slots(int player) {
    return match[player].First("SpawnKarakterPrefabs").Get<SpawnKarakterPrefabs>();
  }

  OnlineMatch match;
  std::list<Visitor> members;
};

// A member with no seat presses start in a room of three with one empty slot, and then moves the
// panel; a seated one tries the same while a slot is still free.
TEST_F(RawMembers, NoStartOrPanelUntilBothTeamsAreFull) {
  for (const int player : {0, 1}) {
    match.Add();
    match.Connect(player);
    player == 0 ? match.CreateRoom(player, 4) : match.JoinRoom(player);
    match.TakeSlot(player, player + 1, 0);
  }
  Visitor& member = Join("Curang");
  for (const bool seated : {false, true}) {
    if (seated) {
      Claim(member, "Tim1", 1);
      Await([&] { return Slots(0).SeatOf(member.LocalId()).has_value(); });
    }
    member.SendCall(Scene(SceneView::Slots, calls::kSpawnKarakter.Terms()));
    member.SendCall(Scene(SceneView::Start, calls::kAktifkanPanelGameplayUntukSemua.Terms()));
    Step(0.5);
    for (const int player : {0, 1}) {
      EXPECT_FALSE(Slots(player).HasStarted());
      EXPECT_TRUE(match[player].Shows("panelMenu"));
      EXPECT_FALSE(match[player].Shows("panelGameplay"));
    }
  }

  // Nor does a game that enters now replay any of it.
  match.Add();
  match.Connect(2);
  match.JoinRoom(2);
  Step(0.5);
  EXPECT_FALSE(match[2].Shows("panelGameplay"));
  EXPECT_FALSE(Slots(2).HasStarted());
}

// L holds Tim1/0; W claims it and is refused; L leaves; X claims it and gets it; W moves to
// Tim2/0. A game that joins after all that sees the seats that the room has, and the room starts.
TEST_F(RawMembers, ALateJoinerSeesTheSeatsThatTheRoomHas) {
  match.Add();
  match.Connect(0);
  match.CreateRoom(0, 4);
  match.TakeSlot(0, 2, 1);
  Visitor& l = Join("L");
  Visitor& w = Join("W");
  Claim(l, "Tim1", 0);
  Await([&] { return Slots(0).SeatOf(l.LocalId()).has_value(); });
  Claim(w, "Tim1", 0);
  Await([&] { return w.Heard("W: UpdateTimButtonsRPC"); });
  Leave(l);
  Visitor& x = Join("X");
  Claim(x, "Tim1", 0);
  Await([&] { return Slots(0).SeatOf(x.LocalId()).has_value(); });
  Claim(w, "Tim2", 0);
  Await([&] { return Slots(0).SeatOf(w.LocalId()).has_value(); });

  match.Add();
  match.Connect(1);
  match.JoinRoom(1);
  match.TakeSlot(1, 1, 1);
  Step(0.5);
  for (const PlayerId player : {x.LocalId(), w.LocalId(), match.Rooms(0).LocalId()}) {
    EXPECT_EQ(Slots(1).SeatOf(player), Slots(0).SeatOf(player));
  }
  EXPECT_EQ(Slots(0).SeatOf(x.LocalId()), (Seat{1, 0}));
  EXPECT_EQ(Slots(0).SeatOf(match.Rooms(1).LocalId()), (Seat{1, 1}));
  for (const int player : {0, 1}) EXPECT_TRUE(match[player].IsLit("mulaiButton"));
}

}  // namespace
}  // namespace game
