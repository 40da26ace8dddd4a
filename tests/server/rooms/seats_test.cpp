#include "server/rooms/room_server.h"
#include "support/room_fixture.h"

namespace {

using support::Visitor;
using SeatsTest = support::RoomFixture;

// On the view of a fighting room's slots, ordered and kept as the game sends them.
wire::Call Scene(std::string name, std::vector<wire::Value> arguments = {}) {
  return {{wire::kNobody, 1}, std::move(name), std::move(arguments), true, true};
}

wire::Call Claim(const char* tim, int index) {
  return Scene("UpdateTimButtonsRPC", {std::string(tim), index, 0, 0, -1});
}

TEST_F(SeatsTest, ARefusedClaimGoesBackToItsSenderAloneAndIsNotKept) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  ani.SendCall(Claim("Tim1", 0));
  Await(budi, "ani: UpdateTimButtonsRPC");
  budi.SendCall(Claim("Tim1", 0));
  Await(budi, "budi: UpdateTimButtonsRPC");
  budi.SendCall(Claim("Tim2", 0));
  Await(ani, "budi: UpdateTimButtonsRPC");
  EXPECT_EQ(std::ranges::count(ani.heard, "budi: UpdateTimButtonsRPC"), 1);

  // What a later joiner replays is what the others saw granted.
  Visitor& cici = Connected("cici");
  cici.JoinRoom("arena");
  Await(cici, "budi: UpdateTimButtonsRPC");
  EXPECT_EQ(std::ranges::count(cici.heard, "budi: UpdateTimButtonsRPC"), 1);
}

TEST_F(SeatsTest, CallsForTheSeatedGoNoFurtherFromAnyoneElse) {
  Visitor& ani = Seated("ani");
  Visitor& budi = Seated("budi");
  const wire::Call tower{{wire::kNobody, 4}, "KirimKuranginDarah", {5.f}, false, true};
  for (const wire::Call& call : {Scene("Spawn_Karakter"), Scene("AktifkanPanelGameplayUntukSemua"),
                                 tower, Scene("Penanda")}) {
    budi.SendCall(call);
  }
  Await(ani, "budi: Penanda");
  EXPECT_EQ(ani.heard, (Visitor::Lines{"budi: Penanda"}));

  // Seated but with a free slot left, only the tower's call passes; full, the start does too.
  ani.heard.clear();
  budi.SendCall(Claim("Tim1", 0));
  for (const wire::Call& call : {Scene("Spawn_Karakter"), tower}) budi.SendCall(call);
  Await(ani, "budi: KirimKuranginDarah");
  EXPECT_FALSE(ani.Heard("budi: Spawn_Karakter"));
  ani.SendCall(Claim("Tim2", 0));
  Seated("cici").SendCall(Claim("Tim1", 1));
  Seated("dodi").SendCall(Claim("Tim2", 1));
  Await(ani, "dodi: UpdateTimButtonsRPC");
  budi.SendCall(Scene("Spawn_Karakter"));
  Await(ani, "budi: Spawn_Karakter");
  EXPECT_EQ(std::ranges::count(ani.heard, "budi: Spawn_Karakter"), 1);
}

}  // namespace
