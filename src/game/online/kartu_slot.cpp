/*
 * Redraws each seat's card from its present occupant and re-centres the row of slots every frame,
 * so neither needs to hear of a player coming or going.
 */
#include "game/online/kartu_slot.h"

#include "game/common/player_name.h"

namespace game {

void KartuSlot::OnFrameEnd(float) {
  const RoomPlayer* player = slots->Occupant(seat);
  objTerisi->SetActive(player);
  if (!player) return;
  objKamu->SetActive(slots->OwnSeat() == seat);
  textNama->text = TidyName(player->nickname);
  const int* karakter = std::get_if<int>(player->Find(SpawnKarakterPrefabs::kKarakterDipilih));
  const std::string* sheet = karakter ? wardrobe.Find(*karakter, -1) : nullptr;
  if (sheet) figur->sheet = *sheet;
}

void BarisSlot::OnFrameEnd(float) {
  const auto shown =
      std::ranges::count_if(slots, [](const Button* slot) { return slot->object().IsActive(); });
  // Three shown slots at a spacing of 100 lie at -100, 0 and 100. Hidden slots advance x too, so
  // the shown ones must come first.
  float x = -spacing * static_cast<float>(shown - 1) / 2;
  for (const Button* slot : slots) {
    slot->object().parent()->Get<Widget>().place.at.x = std::exchange(x, x + spacing);
  }
}

}  // namespace game
