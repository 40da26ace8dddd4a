/*
 * Builds the welcome window, with a dancing figure on the left and a message on the right, and
 * hands the window and message to AwalanBangetInstallGame. The message starts empty, and the
 * button closes the window.
 */
#include "content/figure/basic_clips.h"
#include "content/lobby/lobby.h"
#include "game/lobby/awalan_banget_install_game.h"

namespace content {

void AddWelcome(const Lobby& lobby) {
  const Dialog dialog =
      AddDialog(lobby.panels, "objPanelAwalBanget", "Selamat Datang!", Vec2{820, 440});
  // Lifts the welcome above lobby windows of lesser depth.
  dialog.root.depth = 60;

  Object& stage =
      AddPlate(dialog.body, "panggung", {kLeft, {150, 0}, {300, 0}, {0, 1}}, Flat(kYellow.flat))
          .object();
  stage.AddChild("sinar").Add<Image>("effects/rays", 0.7f);
  Object& figure = stage.AddChild("figur", {-8, -160});
  AddFigure(figure, FighterSheet(0), 1);
  AddShowAnimator(figure).SetBool("emote 1", true);

  // Leaves 24 beside the 300 wide stage, and 96 at the foot for the button, which reaches up to
  // 84.
  Object& message = AddBox(dialog.body, "panelPesan", Place::Inset(324, 0, 0, 96));
  Closes(AddTextButton(dialog.body, "mulai", {kBottomRight, {-224, -44}, {300, 80}}, "Ayo Main!"),
         dialog.root);

  auto& awalan = lobby.AddComponent<AwalanBangetInstallGame>("AwalanBangetInstallGame");
  awalan.objPanelAwalBanget = dialog.root;
  awalan.panelPesan = {message, AddLabel(message, "isiPesan", Place::Fill(8), "", Prose(34))};
}

}  // namespace content
