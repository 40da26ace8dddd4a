#include "game/lobby/shops/infos_skill_karakter.h"

#include "game/common/keys.h"
#include "game/lobby/shops/shop_karakter.h"

namespace game {

void InfosSkillKarakter::OnStart() {
  if (!modeLobby) UpdateInfoKarakter();
}

void InfosSkillKarakter::UpdateInfoKarakter() {
  const int pilihanPlayer = modeLobby ? scene().Instance<ShopKarakter>()->pilihanKarakter
                                      : keys::kKarakterAktif.Read(prefs());
  const Info tidakTersedia{"Skill tidak tersedia"};
  for (size_t skill = 0; skill < baris.size(); ++skill) {
    const Info& shown = IsIndexOf(info, pilihanPlayer) ? info[pilihanPlayer][skill] : tidakTersedia;
    baris[skill].textInfo->text = shown.teks;
    baris[skill].imgInfo->sprite = shown.ikon;
  }
}

}  // namespace game
