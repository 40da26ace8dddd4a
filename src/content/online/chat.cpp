/*
 * Builds the chat's canvas, with a round button that opens a drawer, and hands its parts to
 * ChatManagerPhoton. The canvas starts hidden, while the component sits on an object of its own
 * that stays active. The drawer is what the caller gets, so that it can be closed from outside
 * without hiding the button.
 */
#include "content/online/online.h"
#include "game/online/chat_manager_photon.h"

namespace content {

namespace {

// Run for each new message. The text starts empty, and "teks" is the name of its label.
void BuildMessage(Object& row) {
  row.Add<Widget>(Place{});
  row.Add<Plate>(PlateStyle{kCream.flat, 12});
  AddLabel(row, "teks", Place::Inset(12, 2, 10, 2), "", Prose(20, kInk, Align::Start));
}

}  // namespace

// A drawer that leaves the fight's controls free.
Object& AddChat(const Online& online) {
  auto& chat = online.AddComponent<ChatManagerPhoton>("ChatManagerPhoton", SceneView::Chat);
  Object& canvas = AddCanvas(chat.object(), "objChat", kChatDepth);
  canvas.SetActive(false);
  chat.objChat = canvas;

  Button& opener =
      AddRoundButton(canvas, "MatikanNotif", kTopLeft, {140, 46}, 72, "icons/chat", kTeal);
  chat.objTandaNotif =
      AddPlate(opener.object(), "objTandaNotif", {kTopRight, {-8, 10}, {30, 30}}, Flat(kRed.flat))
          .object();
  AddLabel(*chat.objTandaNotif, "teks", Place::Fill(), "!", Bold(19));

  Object& drawer =
      AddPlate(canvas, "panelChat", {kTopLeft, {256, 308}, {480, 388}}, Flat(kPanel.flat, 24))
          .object();
  drawer.Add<Control>();
  drawer.SetActive(false);
  PopsIn(drawer);
  AddLabel(drawer, "judul", {kTop, {0, 28}}, "Obrolan", Bold(26, kYellow.flat));
  Object& well = AddPlate(drawer, "wadah", Place::Inset(14, 52, 14, 88), Hollow()).object();
  chat.kontainerChat = AddList(well, "kontainerChat", Place::Inset(8, 8, 0, 4), {0, 54}, 5);
  chat.prefabPesan = {"prefabPesan", BuildMessage};
  chat.inputPesan =
      AddInputField(drawer, "inputPesan", {kBottomLeft, {202, -46}, {376, 64}}, "Tulis pesan...");
  chat.tombolKirim =
      AddRoundButton(drawer, "tombolKirim", kBottomRight, {-48, -46}, 68, "icons/send", kGreen);

  Button& tutup = AddRoundButton(drawer, "tutup", kTopRight, {-16, 12}, 64, "icons/close", kRed);
  Opens(opener, drawer);
  Closes(tutup, drawer);
  // Opening and closing both call MatikanNotif. The handlers outlive this function, but chat
  // refers to a component in the scene and not to a local, so they may keep the reference.
  for (Button* button : {&opener, &tutup}) OnClick(*button, [&chat] { chat.MatikanNotif(); });
  return drawer;
}

}  // namespace content
