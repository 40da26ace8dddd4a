#pragma once

#include "engine/rooms/remote_call.h"
#include "game/common/engine.h"
#include "game/common/roster.h"
#include "game/fighter/upgrade.h"
#include "game/online/tim.h"

// Every remote call of the game: its name, who may send it, how it travels and what it may carry.
// Whatever arrives otherwise is dropped with a log line before any component sees it.
namespace game::calls {

inline constexpr OneOf kTeamTag{tags::kTim1, tags::kTim2};
inline constexpr IntIn kSlot{0, kMostSlotsPerTeam - 1};
inline constexpr IntIn kSlotOrNone{-1, kMostSlotsPerTeam - 1};
inline constexpr IntIn kTeamSize{0, kMostSlotsPerTeam};
inline constexpr IntIn kKarakterOrNone{-1, kRosterSize - 1};
inline constexpr FloatIn kAmount{0, 100'000};
inline constexpr TextUpTo kName{wire::kMaxName};
inline constexpr TextUpTo kChatText{320};

// ---- Through a fighter's view, from its owner alone.

// By a button that then locks for a second or more.
constexpr CallTerms Pressed(std::string_view name) { return {.name = name, .perSecond = 2}; }
// Its handler only stores the values, so any frame rate will do.
constexpr CallTerms EveryFrame(std::string_view name) { return {.name = name, .perSecond = 3000}; }

inline constexpr RemoteCall kKirimData{{.name = "KirimData", .buffered = true}, kName, kSlot};

// All that changes a fighter's health has this one sender, so every copy sees it in one order.
inline constexpr RemoteCall kKirimKuranginDarah{
    {.name = "KirimKuranginDarah"}, kAmount, kKarakterOrNone};
inline constexpr RemoteCall kKirimTambahinDarah{{.name = "KirimTambahinDarah"}, kAmount};
inline constexpr RemoteCall kPakaiMedkit{{.name = "PakaiMedkit"}};
inline constexpr RemoteCall kKirimTambahMedkit{{.name = "KirimTambahMedkit"}};
inline constexpr RemoteCall kKirimHidupKembali{{.name = "KirimHidupKembali"}};
inline constexpr RemoteCall kKirimUpgrade{{.name = "KirimUpgrade", .buffered = true},
                                          IntIn{0, Upgrade::kMaxLevel}};

inline constexpr RemoteCall kEksekusiKenaPukul{{.name = "EksekusiKenaPukul"}};
inline constexpr RemoteCall kEksekusiMental{{.name = "EksekusiMental"}};
inline constexpr RemoteCall kJump{{.name = "Jump"}};
inline constexpr RemoteCall kSetAnimDanRotasi{EveryFrame("SetAnimDanRotasi"), AnyBool{},
                                              FloatIn{-1, 1}};

inline constexpr RemoteCall kEksekusiSkill{Pressed("EksekusiSkill")};
inline constexpr RemoteCall kEksekusiSkill1{Pressed("EksekusiSkill1")};
inline constexpr RemoteCall kEksekusiSkill2{Pressed("EksekusiSkill2")};
inline constexpr RemoteCall kEksekusiSkill3{Pressed("EksekusiSkill3")};
inline constexpr RemoteCall kUltimate{Pressed("Ultimate")};

// Looks and chatter. A skin that its fighter does not have changes nothing.
inline constexpr RemoteCall kTerapkanSkin{
    {.name = "TerapkanSkin"}, kKarakterOrNone, IntIn{-1, 255}};
inline constexpr RemoteCall kKirimKatakataNya{Pressed("KirimKatakataNya"), IntIn{0, 51}};
inline constexpr RemoteCall kPlayEmoji{Pressed("PlayEmoji"), IntIn{0, 49}};
inline constexpr RemoteCall kSpawnPet{{.name = "SpawnPet"}, IntIn{0, 9}, IntIn{0, 2}};

// The enemy team's tag.
using TagCall = RemoteCall<OneOf<2>>;
inline constexpr TagCall kKirimUltimate{{.name = "KirimUltimate", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirim1{{.name = "Kirim1", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirim2{{.name = "Kirim2", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirim3{{.name = "Kirim3", .buffered = true}, kTeamTag};
inline constexpr TagCall kKirimUltiKuswet{{.name = "KirimUltiKuswet", .buffered = true}, kTeamTag};

// Ulpo's rope. A direction of length 1 may round to a little more.
inline constexpr RemoteCall kDataArah{EveryFrame("dataArah"), Vec2Within{1.001f}};
inline constexpr RemoteCall kDataJoy{{.name = "dataJoy"}, AnyBool{}};
inline constexpr RemoteCall kKirimTitikTujuan{{.name = "kirimtitikTujuan"}, Vec2Within{1000}};
inline constexpr RemoteCall kMatikanSemuaSkill{{.name = "MatikanSemuaSkill"}};

// What some fighters add to their ultimate.
inline constexpr RemoteCall kEksekusiUltiKuswet{Pressed("EksekusiUltiKuswet")};
inline constexpr RemoteCall kSpawnMangga{Pressed("SpawnMangga")};

// ---- Through the scene's own views, from any member of the room.

// Ordered, so that all clients agree on who took a slot first and which tower fell first.
constexpr CallTerms Agreed(std::string_view name, bool buffered) {
  return {.name = name, .sentBy = SentBy::AnyMember, .buffered = buffered, .ordered = true};
}

inline constexpr RemoteCall kUpdateTimButtonsRPC{
    Agreed("UpdateTimButtonsRPC", true), kTeamTag, kSlot, kTeamSize, kTeamSize, kSlotOrNone};
inline constexpr RemoteCall kSpawnKarakter{Agreed("Spawn_Karakter", true)};
inline constexpr RemoteCall kAktifkanPanelGameplayUntukSemua{
    Agreed("AktifkanPanelGameplayUntukSemua", true)};
inline constexpr RemoteCall kKirimKuranginDarahTower{Agreed("KirimKuranginDarah", false), kAmount};
inline constexpr RemoteCall kTerimaPesan{
    {.name = "TerimaPesan", .sentBy = SentBy::AnyMember}, kName, kChatText};

}  // namespace game::calls
