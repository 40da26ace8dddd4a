/*
 * Adds the prison's four guns and the shop for their skins. AddGuns gives each entry of kGuns a
 * card and a template; the template's builder assembles the gun with its recoil, muzzle flash and
 * bullet template. The shop lists the same guns, and its skinDiganti signal makes the gun in use
 * show its skin anew. Builders and shop both take their sprites from SkinsOf, so the two agree on
 * the order of skins.
 */
#include "content/match/scale.h"
#include "content/prison/prison.h"
#include "content/ui/tabs.h"
#include "game/common/layers.h"
#include "game/prison/senjata.h"
#include "game/prison/skin_senjata.h"

namespace content::prison {

namespace {

struct Gun {
  // Part of the save's keys.
  const char* nama;
  // Middle part of the sprite names: "pistol" gives prison/toys/pistol-0 to pistol-3 and
  // prison/toys/pistol-shot.
  const char* piece;
  const char* sound;
  // Also the strength of the recoil.
  float dmg;
  Color flash = kWhite;
};

// Static storage matters here: the templates keep references to these entries and use them after
// AddGuns has returned.
constexpr Gun kGuns[] = {
    {"Pistol", "pistol", "sfx/gun-1", 1},
    {"Senapan", "senapan", "sfx/gun-2", 1.5f},
    {"Laser", "laser", "sfx/gun-4", 2, Rgb(0x7FFFE8)},
    {"Meriam", "meriam", "sfx/gun-3", 2.5f, Rgb(0xFFB070)},
};

constexpr int kSkins = 4;
// 150 pixels at 1/40 unit make 3.75 units from the pivot to the muzzle.
constexpr float kMuzzle = 150 * kArtUnit;

DataSkinSenjata SkinsOf(const Gun& gun) {
  DataSkinSenjata data{gun.nama};
  for (int skin = 0; skin < kSkins; ++skin) {
    data.daftarSkin.push_back(fmt::format("prison/toys/{}-{}", gun.piece, skin));
  }
  return data;
}

void BuildBullet(Object& bullet, const Gun& gun) {
  bullet.depth = depth::kFighter;
  bullet.Add<Image>(fmt::format("prison/toys/{}-shot", gun.piece), kArtUnit);
  bullet.Add<Body>().kinematic = true;
  bullet.Add<Collider>(ColliderDef{.shape = Shape::Circle(0.3f),
                                   .meets = layers::kHurt | layers::kTembok | layers::kGround,
                                   .trigger = true});
  auto& peluru = bullet.Add<Peluru>();
  const Burst spark{.sprite = "effects/spark", .sound = "sfx/slap", .color = gun.flash, .chips = 3};
  peluru.efekKenaEnemy = Shrunk(spark.Named("efekKenaEnemy"));
  const Burst dust{.sprite = "effects/dust", .seconds = 0.35f, .chips = 3, .chip = "effects/shard"};
  peluru.efekKenaTembok = Shrunk(dust.Named("efekKenaTembok"), 0.35f);
}

void AddRecoil(Object& senjata, float kick) {
  // The length is the time of the last key, so the keys must not be empty and must be in order of
  // time.
  const auto clip = [](std::string name, std::vector<TrackKey> keys) {
    return Clip{.name = std::move(name),
                .length = keys.back().time,
                .tracks = {{.object = "targetSprite", .keys = keys}}};
  };
  // Jumps straight to the full kick and comes back in 0.18 s. The pistol, at 1, moves back by 0.2
  // and tilts by 4; Meriam, at 2.5, by 0.5 and 10.
  const Clip recoil = clip("tembak", {{0, {-0.2f * kick, 0}, 4 * kick}, {0.18f}});
  senjata.Add<Animator>(clip("diam", {{0}, {1}}), std::vector<AnimatorState>{{recoil, "tembak"}});
}

void BuildGun(Object& object, const Gun& gun) {
  object.depth = depth::kProjectile;
  // The child's name must stay "targetSprite", since the recoil's track finds it by that name.
  object.Add<SistemTampilanSkin>(SkinsOf(gun)).targetSprite =
      object.AddChild("targetSprite").Add<Image>(SkinsOf(gun).daftarSkin[0], kArtUnit);
  AddRecoil(object, gun.dmg);

  auto& senjata = object.Add<SenjataOtomatis>();
  // A gun points at the finger that holds it, so it is held ahead of its pivot, by the barrel.
  senjata.areaSentuhan = object.Add<Collider>(
      ColliderDef{.shape = Shape::Box({kMuzzle + 0.6f, 2.2f}, {kMuzzle / 2, 0}), .trigger = true});
  senjata.peluruPrefab = {"peluruPrefab", [&gun](Object& bullet) { BuildBullet(bullet, gun); }};
  senjata.dmgPeluru = gun.dmg;
  senjata.suaraTembakan = object.Add<SoundSource>(gun.sound);
  senjata.titikTempatTembakan = object.AddChild("titikTempatTembakan", {kMuzzle, 0});

  Object& flash = object.AddChild("objEfekTembak", {kMuzzle + 1, 0});
  const Track flare{.sprite = "effects/muzzle-flash",
                    .unit = kArtUnit,
                    .color = gun.flash,
                    .keys = {{0}, {0.14f, {0.2f, 0}, 0, {1.1f, 0.8f}, 0, Ease::In}}};
  flash.Add<Animator>(Clip{.name = "kilat", .length = 0.2f, .tracks = {flare}});
  flash.SetActive(false);
  senjata.objEfekTembak = flash;
}

// A gun that is left alone never fires, which nobody would guess. Shown with the first one.
Object& AddHoldingHint(Object& spawnPoint) {
  Object& hint = spawnPoint.AddChild("petunjuk", {3, 2.6f});
  hint.depth = depth::kNumber;
  hint.SetActive(false);
  Object& text = hint.AddChild("teks");
  text.scale = {kArtUnit, kArtUnit};
  text.Add<Label>("Pegang senjata untuk menembak!", Bold(22, kYellow.flat));
  const Track life{.object = Track::kSelf,
                   .keys = {{.time = 0, .alpha = 0}, {0.2f}, {3.5f}, {.time = 4, .alpha = 0}}};
  hint.Add<Animator>(Clip{.name = "petunjuk", .length = 4, .tracks = {life}});
  return hint;
}

// Nothing here depends on the gun, so one builder serves every tab. The weapon's icon and the
// button's text start blank.
void BuildSkinCard(Object& card) {
  card.Add<Widget>(Place{});
  card.Add<Plate>(Flat(kCream.flat));
  AddPlate(card, "cahaya", {kTop, {0, 78}, {124, 124}}, {Rgb(0xFFE3A0), 62});
  AddIcon(card, "img senjata", {kTop, {0, 80}, {172, 116}}, "");
  AddIcon(card, "tanda dipakai", {kTopRight, {-30, 28}, {40, 36}}, "icons/check");
  AddTextButton(card, "Button buy", {kBottom, {0, -46}, {182, 68}}, "");
}

SistemSkinSenjata& AddSkinShop(const Prison& prison) {
  const Dialog dialog =
      AddDialog(prison.panels, "panelSkin", "Skin Senjata", Place::Fill(), kPurple);
  // It shields only what it covers, so that coins can still be gathered below it.
  dialog.root.Get<Widget>().place = {kCentre, {0, -36}, {900, 404}};
  dialog.root.Get<Plate>().color = kClear;
  Opens(AddToolCard(prison, 5, "bukaSkin", "prison/toys/laser-3", "Skin", kPurple), dialog.root);

  auto& shop = prison.AddComponent<SistemSkinSenjata>("SistemSkinSenjata");
  std::vector<Tab> tabs;
  // The three vectors of the shop and the tabs are filled in one pass, so that one index means the
  // same gun in each.
  for (const Gun& gun : kGuns) {
    Object& list = AddList(dialog.body, "parentUI", Place::Inset(0, 84, 0, 0), {202, 238}).object();
    shop.semuaSenjata.push_back(SkinsOf(gun));
    shop.prefabMenuSkin.push_back({"prefabMenuSkin", BuildSkinCard});
    shop.parentUI.push_back(list);
    tabs.push_back({"refresh", gun.nama, SkinsOf(gun).daftarSkin[0], list});
  }
  shop.refresh =
      AddTabBar(dialog.body, "MenuManager", {kTop, {0, 36}, {0, 68}, {1, 0}}, tabs).btnOnOff;
  shop.menuPesanInfo = AddToast(prison.panels, "menuPesanInfo", "textIsiPesan");
  // Looked up by the name given just above; a new name must be changed in both places.
  prison.panels.FindChild("menuPesanInfo")->Get<Widget>().place = {kCentre, {0, 204}, {460, 68}};
  return shop;
}

}  // namespace

void AddGuns(const Prison& prison) {
  auto& bar = prison.AddComponent<SpawnerSenjataDenganButton>("SpawnerSenjataDenganButton");
  bar.spawnPoint = prison.root.AddChild("spawnPoint", {-12, -1});
  Object& hint = AddHoldingHint(*bar.spawnPoint);
  // Guns take slots 0 to 3; the bombs, the skins and the advert use 4, 5 and 6. A fifth gun would
  // land on the bomb's card.
  for (int slot = 0; const Gun& gun : kGuns) {
    Button& card =
        AddToolCard(prison, slot++, "buttons", SkinsOf(gun).daftarSkin[0], gun.nama, kBlue);
    card.sound = "sfx/pop";
    OnClick(card, [&hint] { hint.SetActive(true); });
    // Button and template are pushed together, so their indexes match.
    bar.buttons.push_back(card);
    bar.prefabSenjata.push_back({"prefabSenjata", [&gun](Object& it) { BuildGun(it, gun); }});
  }
  AddSkinShop(prison).skinDiganti.Connect(bar, [&bar] {
    // With no gun out there is nothing to redraw.
    if (bar.senjataAktif) bar.senjataAktif->Get<SistemTampilanSkin>().TampilkanSkinAktif();
  });
}

}  // namespace content::prison
