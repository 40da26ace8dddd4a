/*
 * Registers a network template for every fighter in each team and lists its name with the slots,
 * by team and in roster order. The template's builder puts the fighter together on whatever object
 * the network gives it. The components that need the finished figure, such as the skin, come after
 * AssembleFighter.
 */
#include "content/cosmetics/cosmetics.h"
#include "content/fighters/fighter_template.h"
#include "content/fighters/ultimate_clips.h"
#include "content/online/online.h"
#include "game/online/photon_cosmetics.h"
#include "game/online/photon_fighter.h"
#include "game/online/photon_player_health.h"
#include "game/online/photon_player_ultimate.h"

namespace content {

namespace {

// Runs for each copy of a fighter, on an object that also has a NetworkView by the time its owner
// is asked for.
void BuildTeamFighter(Object& root, int karakter, int tim) {
  root.Add<PhotonFighter>();
  root.Add<PhotonPlayerData>().playerTim = tim;
  root.Add<PhotonPlayerHealth>();
  // The teams begin facing each other.
  root.Add<PhotonPlayerMove>().arahKiri = root.mirrored = tim == 2;
  root.Add<PhotonPlayerUltimate>().targetTeleUltimatePlayer =
      root.AddChild("targetTeleUltimatePlayer", {kUltimateGap, 0});
  AssembleFighter(root, karakter, tim);
  // The player's own fighter is never hidden behind another.
  if (root.Get<NetworkView>().IsMine()) ++root.depth;
  root.Add<PhotonPlayerTingkatKemampuan>();
  root.Add<PlayerKeluarMap>();
  auto& skin = root.Add<PhotonPlayerSkin>();
  skin.wardrobe = FighterWardrobe();
  // The rig is looked up on the root, so this has to stay after AssembleFighter.
  skin.renderer = root.Get<Rig>();
  Equip(root.Add<PhotonPlayerKatakata>());
  Equip(root.Add<PhotonPlayerPlayEmoji>());
  Equip(root.Add<PhotonPetSpawnner>());
}

}  // namespace

void AddTeamFighters(const Online& online) {
  for (const int tim : kTeams) {
    auto& names = tim == 1 ? online.slots.karakterPrefabsTim1 : online.slots.karakterPrefabsTim2;
    for (int karakter = 0; karakter < kRosterSize; ++karakter) {
      names.push_back(fmt::format("{} {}", kRoster[karakter].name, TeamTag(tim)));
      // The template and the slots' list share the same name. The builder runs long after the
      // loop, so it captures the fighter's index and the team by value.
      online.network.templates.push_back(
          {names.back(), [=](Object& root) { BuildTeamFighter(root, karakter, tim); }});
    }
  }
}

}  // namespace content
