/*
 * Sends what the player types to the room and lists what arrives, at most 50 rows. Text is tidied
 * on sending and again on arrival, and the name shown comes from the room's own record of the
 * sender.
 */
#include "game/online/chat_manager_photon.h"

#include "game/common/player_name.h"
#include "game/online/photon_fighter.h"

namespace game {

// A UTF-8 character takes up to four bytes, so 80 characters need 320, exactly the limit of the
// call. A longer message needs a larger kChatText as well.
static_assert(ChatManagerPhoton::kLongestMessage * 4 <= calls::kChatText.bytes);

void ChatManagerPhoton::OnCreated() { rooms().SetNickname(PublicName(game())); }

void ChatManagerPhoton::OnStart() {
  ViewOf(*this).On(calls::kTerimaPesan, *this, &ChatManagerPhoton::TerimaPesan);
  inputPesan->characterLimit = kLongestMessage;
  inputPesan->submitted.Connect(*this, [this] { KirimPesan(); });
  tombolKirim->clicked.Connect(*this, [this] { KirimPesan(); });
  MatikanNotif();
}

void ChatManagerPhoton::OnLeftRoom() {
  objChat->SetActive(false);
  // Empties the list so that the next room does not open with this one's messages.
  kontainerChat->object().DestroyChildren();
  MatikanNotif();
}

void ChatManagerPhoton::KirimPesan() {
  const std::string isiPesan = TidyName(inputPesan->text);
  if (isiPesan.empty()) return;
  ViewOf(*this).Send(calls::kTerimaPesan, rooms().Nickname(), isiPesan);
  inputPesan->text.clear();
  inputPesan->Focus();
}

void ChatManagerPhoton::TerimaPesan(const RoomPlayer& sender, const std::string&,
                                    const std::string& isiPesan) {
  Object& rows = kontainerChat->object();
  rows.Spawn(prefabPesan).FindBeneath<Label>()->text =
      TidyName(sender.nickname) + " : " + TidyName(isiPesan);
  // Each message adds one row, so removing the oldest is enough: the 51st pushes out the first.
  if (const auto all = rows.Children(); all.size() > kMostRows) all.front()->Destroy();
  kontainerChat->ScrollToEnd();
  objTandaNotif->SetActive(true);
  game().speaker().Play("sfx/chat");
}

}  // namespace game
