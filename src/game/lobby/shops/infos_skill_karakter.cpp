/*
 * Fills in the texts and icons of three skills for one fighter, whose index comes from the shop in
 * the lobby and from the preferences otherwise.
 */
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
  // Checks each list on its own, so a fighter missing from one gets the fallback text and no icon
  // there, while the other skills still show.
  const auto show = [pilihanPlayer](const std::vector<Info>& infos, Label& text, Image& image) {
    const Info info =
        IsIndexOf(infos, pilihanPlayer) ? infos[pilihanPlayer] : Info{"Skill tidak tersedia"};
    text.text = info.teks;
    image.sprite = info.ikon;
  };
  show(infoS1, *textInfoS1, *imgInfoS1);
  show(infoS2, *textInfoS2, *imgInfoS2);
  show(infoS3, *textInfoS3, *imgInfoS3);
}

}  // namespace game
