#pragma once

#include "engine/rooms/room_component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "game/common/engine.h"

namespace game {

// The room's chat. It also gives the player their name in rooms.
class ChatManagerPhoton : public RoomComponent {
 public:
  static constexpr size_t kLongestMessage = 80;
  static constexpr size_t kMostRows = 50;

  // All of the chat; shown while in a room.
  Ref<Object> objChat;
  Ref<InputField> inputPesan;
  Ref<Button> tombolKirim;
  Ref<ScrollList> kontainerChat;
  Template prefabPesan;
  Ref<Object> objTandaNotif;

  void MatikanNotif() { objTandaNotif->SetActive(false); }

  void OnCreated() override;
  void OnStart() override;
  void OnJoinedRoom() override { objChat->SetActive(true); }
  void OnLeftRoom() override;

 private:
  void KirimPesan();
  // The name that a message claims is not believed.
  void TerimaPesan(const RoomPlayer& sender, const std::string& namaPengirim,
                   const std::string& isiPesan);
};

}  // namespace game
