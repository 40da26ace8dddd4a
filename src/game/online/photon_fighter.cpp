#include "game/online/photon_fighter.h"

#include "game/common/player_name.h"
#include "game/online/photon_player_move.h"

namespace game {

namespace {

const RemoteCall<>& CallOf(Action action) {
  switch (action) {
    case Action::Pukul: return calls::kEksekusiSkill;
    case Action::S1: return calls::kEksekusiSkill1;
    case Action::S2: return calls::kEksekusiSkill2;
    case Action::S3: return calls::kEksekusiSkill3;
    case Action::Jump: return calls::kJump;
    case Action::Medkit: return calls::kPakaiMedkit;
    case Action::Ultimate: break;
  }
  return calls::kUltimate;
}

}  // namespace

void PhotonPlayerData::OnStart() {
  NetworkView& view = ViewOf(*this);
  view.On(calls::kKirimData, *this, &PhotonPlayerData::KirimData);
  if (view.IsMine()) view.Send(calls::kKirimData, PublicName(game()), urutanDiTim);
}

void PhotonPlayerData::KirimData(const std::string& nama, int urutan) {
  namaPemain = TidyName(nama);
  urutanDiTim = urutan;
}

void PhotonFighter::Bind(Action action, Button& button, Component& owner,
                         std::function<void()> handler) {
  BindCall(CallOf(action), button, owner, std::move(handler));
}

void PhotonFighter::BindCall(const RemoteCall<>& call, Button& button, Component& owner,
                             std::function<void()> handler) {
  view().On(call, owner, std::move(handler));
  if (OwnsHud() && bound_.emplace(call.Terms().name, &button).second) {
    button.clicked.Connect(*this, [this, call] { view().Send(call); });
  }
}

void PhotonFighter::Hold(Object& enemy, float seconds) {
  if (auto* move = enemy.Find<PhotonPlayerMove>()) move->OnKenaTendangan(seconds);
}

void PhotonFighter::ShareEnemyTag(const calls::TagCall& call) {
  view().On(call, *this, [this](const std::string& tag) { targetMusuh = tag; });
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
  if (!std::exchange(upgraded_, true)) Upgrade(level).ApplyToBody(object());
}

}  // namespace game
