/*
 * Ties a fighter's HUD, identity and upgrade level to network calls. A button on the owner's HUD
 * only sends a call; the handler registered on each copy does the work, once the press ledger has
 * admitted it on copies that are not the owner's. Name, slot, enemy tag and level are sent by the
 * owner near the start, and KirimData checks the slot against the sender's seat.
 */
#include "game/online/photon_fighter.h"

#include "game/common/player_name.h"
#include "game/online/photon_player_move.h"
#include "game/online/spawn_karakter_prefabs.h"

namespace game {

namespace {

const calls::GameCall<>& CallOf(Action action) {
  switch (action) {
    case Action::Pukul: return calls::kEksekusiSkill;
    case Action::S1: return calls::kEksekusiSkill1;
    case Action::S2: return calls::kEksekusiSkill2;
    case Action::S3: return calls::kEksekusiSkill3;
    case Action::Jump: return calls::kJump;
    case Action::Medkit: return calls::kPakaiMedkit;
    // Left to the return below the switch, which also covers a value outside the enum.
    case Action::Ultimate: break;
  }
  return calls::kUltimate;
}

}  // namespace

void PhotonPlayerData::OnStart() {
  NetworkView& view = ViewOf(*this);
  view.On(calls::kKirimData, *this, &PhotonPlayerData::KirimData);
  const SpawnKarakterPrefabs* slots = SlotsOf(*this);
  // A known seat overrides the spawner's value, so the slot sent below matches the one that
  // KirimData checks.
  if (const auto seat = slots ? slots->SeatOf(view.Owner()) : std::nullopt) {
    urutanDiTim = seat->index;
  }
  if (view.IsMine()) view.Send(calls::kKirimData, PublicName(game()), urutanDiTim);
}

// The bar's slot is the owner's seat, whatever the owner says.
void PhotonPlayerData::KirimData(const RoomPlayer& sender, const std::string& nama, int urutan) {
  const SpawnKarakterPrefabs* slots = SlotsOf(*this);
  const auto seat = slots ? slots->SeatOf(sender.id) : std::nullopt;
  // Without seats to compare with, the told slot is taken as it is.
  if (slots && (!seat || seat->index != urutan)) {
    return Tolak(*this, calls::kKirimData.Terms().name, sender, "slot bukan milik pengirim");
  }
  namaPemain = TidyName(nama);
  urutanDiTim = urutan;
}

void PhotonFighter::Bind(Action action, Button& button, Component& owner,
                         std::function<void()> handler) {
  BindCall(CallOf(action), button, owner, std::move(handler));
}

void PhotonFighter::BindCall(const calls::GameCall<>& call, Button& button, Component& owner,
                             std::function<void()> handler) {
  const std::string_view name = call.Terms().name;
  view().On(call, owner, [this, name, handler = std::move(handler)](const RoomPlayer& sender) {
    // Several components may listen to one call; the ledger repeats its verdict within a tick, so
    // one press is judged once for all of them.
    if (OwnsHud() || presses_.Admits(name, sender)) handler();
  });
  // The pair is inserted only once, so a second component binding the same call and button adds a
  // handler but no second send.
  if (OwnsHud() && bound_.emplace(call.Terms().name, &button).second) {
    button.clicked.Connect(*this, [this, call] { view().Send(call); });
  }
}

void PhotonFighter::Hold(Object& enemy, float seconds) {
  if (auto* move = enemy.Find<PhotonPlayerMove>()) move->OnKenaTendangan(seconds);
}

void PhotonFighter::ShareEnemyTag(const calls::TagCall& call) {
  view().On(call, *this, [this, &call](const RoomPlayer& sender, const std::string& tag) {
    const int tim = object().Get<PhotonPlayerData>().playerTim;
    if (Admits(*this, call.needs, call.Terms().name, sender, tag, tim)) targetMusuh = tag;
  });
  if (OwnsHud()) view().Send(call, TeamTag(OtherTeam(object().Get<PhotonPlayerData>().playerTim)));
}

void PhotonPlayerTingkatKemampuan::OnStart() {
  ViewOf(*this).On(calls::kKirimUpgrade, *this, &PhotonPlayerTingkatKemampuan::KirimUpgrade);
  if (ViewOf(*this).IsMine()) After(Upgrade::kDelay, [this] { EksekusiUpgrade(); });
}

void PhotonPlayerTingkatKemampuan::EksekusiUpgrade() {
  if (const auto level = Upgrade::ActiveLevel(game())) {
    // The others take no level the shop does not sell.
    ViewOf(*this).Send(calls::kKirimUpgrade, std::min(*level, Upgrade::kMaxLevel));
  }
}

void PhotonPlayerTingkatKemampuan::KirimUpgrade(int level) {
  // Only the first level counts, so a repeated call does not scale the body twice.
  if (!std::exchange(upgraded_, true)) Upgrade(level).ApplyToBody(object());
}

}  // namespace game
