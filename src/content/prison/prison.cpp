/*
 * Assembles the prison scene and holds the parts its features share. BuildPenjara makes the root
 * and its canvases, bundles them in a Prison, and passes that to each feature in turn. Pruwik
 * comes first, because the health bar, the coins and the win panel are wired to his components.
 * AddToolCard and Shrunk are helpers for the features.
 */
#include "content/prison/prison.h"

#include "content/match/scale.h"
#include "content/scenes.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/common/scene_names.h"
#include "game/lobby/pindah_secene.h"
#include "game/prison/pukul_lempar.h"

namespace content {

namespace prison {

namespace {

void AddCamera(Scene& scene) {
  auto& camera = scene.Add("Kamera").Add<Camera>();
  camera.size = 9;
  // Wider than the cell's half-width of 14.25, so both side walls stay in view on a narrow screen.
  camera.smallestHalfWidth = 16;
  camera.background = Rgb(0x4C4373);
  camera.object().Add<CameraShake>();
}

void AddCell(Object& root) {
  Object& cell = root.AddChild("sel");
  cell.depth = depth::kScenery;
  cell.Add<Image>("prison/cell/backdrop", kArtUnit);

  // So thick that no finger reaches the far side of one.
  constexpr Vec2 kSlab{80, 80};
  // Half the cell plus half a slab puts each slab's near face on the cell's edge: (28.5 + 80) / 2
  // = 54.25, and 54.25 - 40 = 14.25.
  const Vec2 reach = (kCell.Size() + kSlab) / 2;
  const auto addSlab = [&](std::string name, Vec2 side, Layers layer) {
    Object& slab = cell.AddChild(std::move(name), kCell.Centre() + reach * side);
    slab.SetTag(tags::kWall);
    slab.Add<Collider>(ColliderDef{.shape = Shape::Box(kSlab), .layer = layer});
  };
  addSlab("tembokKiri", {-1, 0}, layers::kTembok);
  addSlab("tembokKanan", {1, 0}, layers::kTembok);
  addSlab("atap", {0, 1}, layers::kTembok);
  // Only the floor is on kGround; the other three are on kTembok, the layer that Pruwik's throwing
  // component is given as its wall.
  addSlab("lantai", {0, -1}, layers::kGround);
}

void AddHealthBar(PruwikHealth& pruwik) {
  Object& plate = AddPlate(AddCanvas(pruwik.object(), "hud"), "darah", {kTop, {0, 44}, {460, 60}},
                           {kPanel.flat, 22, 4, kInk, 0, {}, 5})
                      .object();
  Object& track = AddPlate(plate, "jalur", Place::Inset(50, 13, 14, 13), Hollow(13)).object();
  // Added before the red bar, which has the same place and so hides it until their lengths differ.
  pruwik.delayedBar = AddPlate(track, "delayedBar", Place::Fill(4), {kCream.flat, 10});
  pruwik.mainBar =
      AddPlate(track, "mainBar", Place::Fill(4), {kRed.flat, 10, 0, kInk, 6, kRed.shade});
  AddLabel(track, "nama", Place::Fill(2), "Pruwik", Bold(22));
  AddIcon(plate, "wajah", {kLeft, {-2, 0}, {100, 76}}, "prison/pruwik/portrait");
}

void AddWaysOut(const Prison& prison, Object& panels, MenagDaripruwek& menang) {
  auto& pindah = prison.AddComponent<PindahSecene>("PindahSecene");
  const auto toLobby = [&pindah] { pindah.ButtonPindahScene(scenes::kLobby); };

  const Window win = AddWindow(panels, "objpanelWin", "Menang!", {.size = {700, 440}}, kGreen);
  // Raises it over the exit dialog, which shares this canvas and is added later.
  win.root.depth = 1;
  menang.objpanelWin = win.root;
  Object& picture = AddBox(win.body, "gambar", {kTop, {0, 128}});
  picture.Add<Image>("effects/rays", 0.66f).color = kYellow.flat;
  picture.Add<Image>("prison/pruwik/beaten", 0.72f);
  AddLabel(win.body, "pesan", {kBottom, {0, -120}, {640, 40}}, "Pruwik sudah kapok!",
           Bold(32, kYellow.flat));
  Closes(AddTextButton(win.body, "tutup", {kBottom, {-150, -42}, {270, 76}}, "Lanjut Main", kBlue),
         win.root);
  OnClick(
      AddTextButton(win.body, "ButtonPindahScene", {kBottom, {150, -42}, {270, 76}}, "Ke Lobby"),
      toLobby);

  Button& keluar = AddRoundButton(prison.hud, "keluar", kTopLeft, {52, 48}, 72, "icons/exit", kRed);
  AddLabel(keluar.object(), "teks", {kBottom, {0, 12}, {96, 24}}, "Keluar", Bold(17));
  OnClick(AddConfirmation(keluar, panels, "panelKeluar", "Keluar?",
                          "Koin yang masih di lantai akan tertinggal di penjara.",
                          "ButtonPindahScene", "Ke Lobby"),
          toLobby);
}

}  // namespace

Template Shrunk(Template effect, float scale) {
  // The builder is copied into the new template. The scale is set after it has run and replaces
  // whatever scale it gave; it does not multiply.
  return {effect.name, [build = effect.build, scale](Object& copy) {
            build(copy);
            copy.scale = {scale, scale};
          }};
}

Button& AddToolCard(const Prison& prison, int slot, std::string name, std::string icon,
                    std::string title, Tone tone) {
  // Slots are 132 apart and cards 122 wide, which leaves gaps of 10; slot 0 is centred at -562 and
  // slot 6 at 230.
  const Place place{kBottom, {-562.f + 132.f * static_cast<float>(slot), -58}, {122, 96}};
  Object& face = AddPlate(prison.hud, std::move(name), place, Raised(tone)).object();
  AddPlate(face, "kertas", Place::Inset(7, 7, 7, 32), {kCream.flat, 12});
  AddIcon(face, "ikon", Place::Inset(13, 10, 13, 35), std::move(icon));
  AddLabel(face, "teks", {kBottom, {0, -19}, {108, 26}}, std::move(title), Bold(19));
  return MakeButton(face);
}

}  // namespace prison

void BuildPenjara(Scene& scene) {
  using namespace prison;
  Object& root = scene.Add("Penjara");
  // The ways out lie over every other panel.
  Object& waysOut = AddCanvas(root, "jalanKeluar", 20);
  // This bundle of references ends with the function, so callbacks must capture the objects
  // themselves, never the bundle.
  const Prison frame{scene, root, AddCanvas(root, "hud"), AddCanvas(root, "panel", 10)};
  root.game().speaker().PlayMusic("music/penjara");
  AddCamera(scene);
  AddCell(root);

  PruwikHealth& pruwik = AddPruwik(frame);
  // Must precede AddCoins and AddWaysOut, which both reach through this field.
  pruwik.MenagDaripruwek = frame.AddComponent<MenagDaripruwek>("MenagDaripruwek");
  AddHealthBar(pruwik);
  AddCoins(frame, pruwik);
  AddBombs(frame);
  AddGuns(frame);
  AddAd(frame);

  AddWaysOut(frame, waysOut, *pruwik.MenagDaripruwek);
}

}  // namespace content
