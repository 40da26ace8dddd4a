/*
 * Puts the online scene together. The network and the slots come first, since the Online value
 * that carries them is passed to each builder after it. The menu, the match and the chat follow,
 * and MulaiPermainanMultiplayer gets the panels it switches between.
 */
#include "content/online/online.h"

#include "content/scenes.h"

namespace content {

void BuildMultiplayer(Scene& scene) {
  auto& network = scene.Add("NetworkScene").Add<NetworkScene>();
  auto& slots = scene.Add("SpawnKarakterPrefabs").Add<SpawnKarakterPrefabs>();
  const Online online{scene, network, slots, AddCanvas(scene.Add("Pesan"), "pesan", kMessageDepth)};
  online.AddView(slots.object(), SceneView::Slots);
  slots.network = network;
  network.game().speaker().PlayMusic("music/lobby");
  AddTeamFighters(online);

  auto& mulai =
      online.AddComponent<MulaiPermainanMultiplayer>("MulaiPermainanMultiplayer", SceneView::Start);
  mulai.panelMenu = AddMenu(online);
  mulai.panelGameplay = AddTeamMatch(online);
  // Set by AddRoomPage, which AddMenu calls, so this line has to stay below AddMenu.
  mulai.mulaiButton = slots.mulaiButton;

  // The chat is built here, once, as the capture is made, and not when the cue runs. The cue is at
  // 0 on the match's panel, which is inactive until the start, so the drawer closes and the music
  // changes as the match begins.
  const auto clearTheStage = [chat = Ref(AddChat(online))](Object& panel) {
    chat->SetActive(false);
    panel.game().speaker().PlayMusic("music/online");
  };
  mulai.panelGameplay->Add<Animator>(Clip{.name = "mulai", .cues = {{0, "", clearTheStage}}});
}

}  // namespace content
