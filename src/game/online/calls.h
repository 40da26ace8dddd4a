#pragma once

#include "engine/rooms/remote_call.h"
#include "game/common/engine.h"
#include "game/common/roster.h"
#include "game/fighter/upgrade.h"
#include "game/online/tim.h"

// Every remote call of the game: its name, who may send it, how it travels and what it may carry.
// Whatever arrives otherwise is dropped with a log line before any component sees it.
//
// Beyond that, each call names what its receiver checks on arrival. A call that fails is dropped
// there with a warning; the server already drops those that need a seat from a player without one.
namespace game::calls {

struct Needs {
  // From a player who holds a slot.
  bool seat = false;
  // Only while both teams are full on the receiver: the start rule.
  bool fullTeams = false;
  // Its tag names the team that the sender's fighter fights against.
  bool otherTeam = false;
  // Only when the game, as the receiver knows it, allows it: energy, a cooldown that has run, a
  // bound set by the sender's fighter, a wait that has passed. The comment on the call says which.
  bool state = false;
};

template <class... Kinds>
class GameCall : public RemoteCall<Kinds...> {
 public:
  constexpr GameCall(Needs needs, CallTerms terms, Kinds... kinds)
      : RemoteCall<Kinds...>(terms, kinds...), needs(needs) {}

  Needs needs;
};
template <class... Kinds>
GameCall(Needs, CallTerms, Kinds...) -> GameCall<Kinds...>;

inline constexpr OneOf kTeamTag{tags::kTim1, tags::kTim2};
inline constexpr IntIn kSlot{0, kMostSlotsPerTeam - 1};
inline constexpr IntIn kSlotOrNone{-1, kMostSlotsPerTeam - 1};
inline constexpr IntIn kTeamSize{0, kMostSlotsPerTeam};
inline constexpr IntIn kKarakterOrNone{-1, kRosterSize - 1};
inline constexpr FloatIn kAmount{0, 100'000};
inline constexpr TextUpTo kName{wire::kMaxName};
inline constexpr TextUpTo kChatText{320};

// ---- Through a fighter's view, from its owner alone.

// How long the punch button stays off after a punch.
inline constexpr double kPunchLockSeconds = 1;

// By a button that then locks for a second or more.
constexpr CallTerms Pressed(std::string_view name) { return {.name = name, .perSecond = 2}; }
// Its handler only stores the values, so any frame rate will do.
constexpr CallTerms EveryFrame(std::string_view name) { return {.name = name, .perSecond = 3000}; }

// Its slot must be the sender's seat.
inline constexpr GameCall kKirimData{
    {.state = true}, {.name = "KirimData", .buffered = true}, kName, kSlot};

// All that changes a fighter's health has this one sender, so every copy sees it in one order.
inline constexpr GameCall kKirimKuranginDarah{
    {}, {.name = "KirimKuranginDarah"}, kAmount, kKarakterOrNone};
// No more than the fighter's heal holders give.
inline constexpr GameCall kKirimTambahinDarah{
    {.state = true}, {.name = "KirimTambahinDarah"}, kAmount};
inline constexpr GameCall kPakaiMedkit{{}, {.name = "PakaiMedkit"}};
// No more than one for each bottle that the owner's game can have dropped so far.
inline constexpr GameCall kKirimTambahMedkit{{.state = true}, {.name = "KirimTambahMedkit"}};
// Only once the wait after the death has run.
inline constexpr GameCall kKirimHidupKembali{{.state = true}, {.name = "KirimHidupKembali"}};
inline constexpr GameCall kKirimUpgrade{
    {}, {.name = "KirimUpgrade", .buffered = true}, IntIn{0, Upgrade::kMaxLevel}};

inline constexpr GameCall kEksekusiKenaPukul{{}, {.name = "EksekusiKenaPukul"}};
inline constexpr GameCall kEksekusiMental{{}, {.name = "EksekusiMental"}};
inline constexpr GameCall kJump{{}, {.name = "Jump"}};
inline constexpr GameCall kSetAnimDanRotasi{
    {}, EveryFrame("SetAnimDanRotasi"), AnyBool{}, FloatIn{-1, 1}};

// Only once the punch lock or the skill's countdown has run; an ultimate only with the energy that
// the fighter can have gathered. A press that comes early by no more than the link allows counts.
inline constexpr GameCall kEksekusiSkill{{.state = true}, Pressed("EksekusiSkill")};
inline constexpr GameCall kEksekusiSkill1{{.state = true}, Pressed("EksekusiSkill1")};
inline constexpr GameCall kEksekusiSkill2{{.state = true}, Pressed("EksekusiSkill2")};
inline constexpr GameCall kEksekusiSkill3{{.state = true}, Pressed("EksekusiSkill3")};
inline constexpr GameCall kUltimate{{.state = true}, Pressed("Ultimate")};

// Looks and chatter. A skin that its fighter does not have changes nothing.
inline constexpr GameCall kTerapkanSkin{
    {}, {.name = "TerapkanSkin"}, kKarakterOrNone, IntIn{-1, 255}};
inline constexpr GameCall kKirimKatakataNya{{}, Pressed("KirimKatakataNya"), IntIn{0, 51}};
inline constexpr GameCall kPlayEmoji{{}, Pressed("PlayEmoji"), IntIn{0, 49}};
inline constexpr GameCall kSpawnPet{{}, {.name = "SpawnPet"}, IntIn{0, 9}, IntIn{0, 2}};

// The enemy team's tag.
using TagCall = GameCall<OneOf<2>>;
inline constexpr TagCall kKirimUltimate{
    {.otherTeam = true}, {.name = "KirimUltimate", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirim1{
    {.otherTeam = true}, {.name = "Kirim1", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirim2{
    {.otherTeam = true}, {.name = "Kirim2", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirim3{
    {.otherTeam = true}, {.name = "Kirim3", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirimUltiKuswet{
    {.otherTeam = true}, {.name = "KirimUltiKuswet", .buffered = true}, kTeamTag};

// Ulpo's rope. A direction of length 1 may round to a little more.
inline constexpr GameCall kDataArah{{}, EveryFrame("dataArah"), Vec2Within{1.001f}};
inline constexpr GameCall kDataJoy{{}, {.name = "dataJoy"}, AnyBool{}};
inline constexpr GameCall kKirimTitikTujuan{{}, {.name = "kirimtitikTujuan"}, Vec2Within{1000}};
inline constexpr GameCall kMatikanSemuaSkill{{}, {.name = "MatikanSemuaSkill"}};

// What some fighters add to their ultimate; they ride on the ultimate's press.
inline constexpr GameCall kEksekusiUltiKuswet{{.state = true}, Pressed("EksekusiUltiKuswet")};
inline constexpr GameCall kSpawnMangga{{.state = true}, Pressed("SpawnMangga")};

// ---- Through the scene's own views, from any member of the room, or a seated one.

// Ordered, so that all clients agree on who took a slot first and which tower fell first.
constexpr CallTerms Agreed(std::string_view name, bool buffered) {
  return {.name = name, .sentBy = SentBy::AnyMember, .buffered = buffered, .ordered = true};
}

// The server knows the next four by name: it follows the seats by the first, and drops the others
// from a player without one.
inline constexpr GameCall kUpdateTimButtonsRPC{
    {}, Agreed("UpdateTimButtonsRPC", true), kTeamTag, kSlot, kTeamSize, kTeamSize, kSlotOrNone};
inline constexpr GameCall kSpawnKarakter{{.seat = true, .fullTeams = true},
                                         Agreed("Spawn_Karakter", true)};
inline constexpr GameCall kAktifkanPanelGameplayUntukSemua{
    {.seat = true, .fullTeams = true}, Agreed("AktifkanPanelGameplayUntukSemua", true)};
// At most the hardest punch among the tower's living enemies, and from one sender no more often
// than their punches can land.
inline constexpr GameCall kKirimKuranginDarahTower{
    {.seat = true, .state = true}, Agreed("KirimKuranginDarah", false), kAmount};
inline constexpr GameCall kTerimaPesan{
    {}, {.name = "TerimaPesan", .sentBy = SentBy::AnyMember}, kName, kChatText};

}  // namespace game::calls
