/*
 * Fits the shared fighter code to offline matches: how buttons and stuns are wired, which villain
 * the ultimate seizes, and which upgrades and skin the stored choices bring. PlayerUltimate
 * remembers the villain it seized so that the release reaches the same one.
 */
#include "game/duel/player.h"

#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/duel/enemy_health.h"
#include "game/duel/enemy_move.h"
#include "game/fighter/tag_karakter.h"
#include "game/fighter/upgrade.h"

namespace game {

std::string_view DuelFighter::EnemyTag() const { return tags::kEnemy; }

void DuelFighter::Bind(Action, Button& button, Component& owner, std::function<void()> handler) {
  button.clicked.Connect(owner, std::move(handler));
}

void DuelFighter::Hold(Object& enemy, float) {
  // The length passed in is ignored: a villain's stun lasts as long as EnemyMove sets.
  if (auto* move = enemy.Find<EnemyMove>()) move->Mental();
}

void PlayerMove::OnCreate() {
  FighterMove::OnCreate();
  scene().ReplaceInstance(*this);
}

void PlayerMove::OnFrame(float) {
  // While the fighter is held, input, animation and turning are all skipped for the frame.
  if (StopIfHeld()) return;
  ReadInput();
  anim->SetBool(parameters::kJalan, sedangJalan);
  if (sedangJalan) Turn(dirX);
}

// The first villain; once a horde has lost that one, the nearest still standing.
EnemyMove* PlayerUltimate::ChooseEnemy() const {
  EnemyMove* first = scene().Instance<EnemyMove>();
  // Outside a horde the first villain is returned even when dead, since a duel has no other to
  // turn to.
  if (first && !(first->modeBantai && first->EnemyHealth->sedangDead)) return first;
  std::vector<Object*> standing = RootsTagged(scene(), tags::kEnemy);
  // The fallen stay in the scene for a while before they are removed, so they must be filtered out
  // here.
  std::erase_if(standing, [](const Object* each) { return each->Get<Health>().sedangDead; });
  const auto nearest = std::ranges::min_element(standing, {}, [this](const Object* each) {
    return Distance(each->Position(), object().Position());
  });
  // Null when nobody is left standing; SeizeEnemy then seizes no one, and ReleaseEnemy has nothing
  // to undo.
  return nearest == standing.end() ? nullptr : (*nearest)->Find<EnemyMove>();
}

void PlayerUltimate::SeizeEnemy() {
  held_ = ChooseEnemy();
  if (!held_) return;
  PlaceInFront(object(), *held_->targetTeleUltimatePlayer);
  Face(object(), held_->object());
  held_->sedangDiUltimate = true;
}

void PlayerUltimate::ReleaseEnemy() {
  // Uses the stored villain instead of choosing again, because the nearest one may have changed
  // and the first would stay held.
  if (held_) held_->sedangDiUltimate = false;
}

void PlayerTingkatKemampuan::OnStart() {
  After(Upgrade::kDelay, [this] { EksekusiUpgrade(); });
}

void PlayerTingkatKemampuan::EksekusiUpgrade() {
  const auto level = Upgrade::ActiveLevel(game());
  // No active level means the fighter keeps its base values.
  if (!level) return;
  const Upgrade upgrade(*level);
  upgrade.ApplyToBody(object());
  upgrade.ApplyToCooldowns(object());
}

void PlayerSkin::OnStart() {
  const int karakter = keys::kKarakterAktif.Read(prefs());
  TerapkanSkin(karakter, keys::SkinAktif(karakter).Read(prefs()));
}

void PlayerSkin::TerapkanSkin(int karakter, int indexSkin) {
  const std::string* sheet = wardrobe.Find(karakter, indexSkin);
  // An unknown fighter or skin yields no sheet, so the present one stays.
  if (renderer && sheet) renderer->sheet = *sheet;
}

}  // namespace game
