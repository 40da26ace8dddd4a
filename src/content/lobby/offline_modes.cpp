/*
 * Builds the lobby's offline modes, Rank, Classic and Bantai, and ties each to a scene. The Rank
 * tile starts its duel at once, while the Classic and Bantai tiles open a dialog with one slider
 * and a start button. Each dialog's builder hands the slider to a component and returns only the
 * start button. AddOfflineModes then gives that button the same kind of handler as the Rank tile:
 * it calls a ModeClasssic method first and asks PindahSecene for the scene afterwards.
 */
#include "content/lobby/lobby.h"
#include "game/common/scene_names.h"
#include "game/lobby/edit_jumlah_spawn_enemy_mode_bantai.h"
#include "game/lobby/mode_classsic.h"
#include "game/lobby/pindah_secene.h"

namespace content {

namespace {

// What the tile of a mode with one setting opens.
struct Options {
  // Holds the setting's reading.
  Object& display;
  Slider& slider;
  Button& start;
};

struct OptionsLook {
  ModeTile tile;
  // Used in object names and in the title that players see: "Classic" gives "panelClassic",
  // "bukaClassic" and "Mode Classic".
  std::string name;
  Tone tone;
  const char* picture;
  const char* about;
};

// Builds the tile and the dialog it opens, with an empty display and a slider without stops. The
// callers fill in both and pass the start button on, which has no handler yet when it is returned.
Options AddOptions(const Lobby& lobby, const OptionsLook& look, std::string sliderName,
                   std::string startName) {
  const Dialog dialog =
      AddDialog(lobby.panels, "panel" + look.name, "Mode " + look.name, Vec2{780, 500}, look.tone);
  Opens(AddModeTile(lobby, look.tile, "buka" + look.name), dialog.root);
  Object& body = dialog.body;

  Object& frame = AddBox(body, "gambar", {kTopLeft, {110, 82}, {196, 138}});
  frame.AddChild("isi").Add<Image>(look.picture);
  AddPlate(frame, "tepi", Place::Fill(), Flat(kClear, 20));
  AddLabel(body, "keterangan", {kTopRight, {-256, 44}, {488, 72}}, look.about, Prose(24));
  Object& display =
      AddPlate(body, "pilihan", {kTopRight, {-256, 119}, {488, 64}}, Hollow()).object();

  Slider& slider =
      AddSlider(body, std::move(sliderName), {kTop, {0, 240}, {620, 140}}, "icons/skull");
  slider.wholeNumbers = true;
  return {display, slider,
          AddTextButton(body, std::move(startName), {kBottom, {0, -44}, {300, 80}}, "Mulai")};
}

// A mark along the slider's track; `share` is 0 at its left end.
Object& AddStop(Slider& slider, float share, std::string text) {
  // The stop hangs from the knob's parent with `share` as its horizontal anchor, so it keeps its
  // place on the track at any width.
  Object& stop = AddBox(*slider.knob->object().parent(), "tanda", {{share, 0.5f}});
  AddLabel(stop, "teks", {kCentre, {0, 46}}, std::move(text), Bold(22, kCream.flat));
  return stop;
}

// Not while it is hidden and given its stored value.
void TicksWhenMoved(Slider& slider) {
  slider.changed.Connect(slider, [&slider](float) {
    if (slider.object().IsActive()) slider.game().speaker().Play("sfx/click");
  });
}

Button& AddClassicOptions(const Lobby& lobby, ModeClasssic& classic) {
  const Options options =
      AddOptions(lobby,
                 {ModeTile::Classic, "Classic", kBlue, "lobby/tile-classic",
                  "Duel tanpa mempertaruhkan pangkat. Pilih sendiri kekuatan musuhmu!"},
                 "sliderTingkatKemampuanEnemy", "ButtonOnModeClassic");
  classic.sliderTingkatKemampuanEnemy = options.slider;
  classic.textInfoKemampuan =
      AddLabel(options.display, "textInfoKemampuan", Place::Fill(6), "", Bold(34, kYellow.flat));
  constexpr int kLevels = ModeClasssic::namaKemampuan.size();
  for (int level = 0; level < kLevels; ++level) {
    // Dividing by kLevels - 1 puts the last level at 1, so there must be at least two names. Three
    // would fall at 0, 0.5 and 1.
    Object& stop = AddStop(options.slider, static_cast<float>(level) / (kLevels - 1),
                           ModeClasssic::namaKemampuan[level]);
    for (int star = 0; star <= level; ++star) {
      // Steps of 28 around the centre: level 2 has its three stars at -28, 0 and 28.
      const Vec2 at{14.f * static_cast<float>(2 * star - level), -46};
      AddIcon(stop, "bintang", {kCentre, at, {30, 30}}, "icons/star");
    }
  }
  TicksWhenMoved(options.slider);
  return options.start;
}

Button& AddBantaiOptions(const Lobby& lobby) {
  using Edit = EditJumlahSpawnEnemyModeBantai;
  const Options options =
      AddOptions(lobby,
                 {ModeTile::Bantai, "Bantai", kRed, "lobby/tile-bantai",
                  "Tumbangkan seluruh gerombolan. Makin banyak musuh, makin besar hadiahnya!"},
                 "pakaiSlider", "ButtonPindahScene");
  auto& edit = lobby.AddComponent<Edit>("EditJumlahSpawnEnemyModeBantai");
  edit.pakaiSlider = options.slider;
  // Ends at 318 of the display's 488, and the number starts at 332, so the two meet across a gap
  // of 14.
  AddLabel(options.display, "teks", Place::Inset(24, 6, 170, 6),
           "Jumlah musuh:", Bold(34, kWhite, Align::End));
  edit.txtJumlahSpawnEnemy =
      AddLabel(options.display, "txtJumlahSpawnEnemy", Place::Inset(332, 2, 24, 4), "",
               Bold(42, kYellow.flat, Align::Start));
  for (const int count : {Edit::kFewest, 10, 20, Edit::kMost}) {
    // The cast matters: in whole numbers, each count below kMost would give 0.
    const float share = static_cast<float>(count - Edit::kFewest) / (Edit::kMost - Edit::kFewest);
    Object& stop = AddStop(options.slider, share, std::to_string(count));
    // Whole division: 10 gives two heads, at -14 and 14, and 20 gives three, at -28, 0 and 28.
    const int heads = 1 + count / 10;
    for (int head = 0; head < heads; ++head) {
      const Vec2 at{14.f * static_cast<float>(2 * head + 1 - heads), -48};
      AddIcon(stop, "musuh", {kCentre, at, {40, 40}}, "villains/anak-buah/portrait");
    }
  }
  TicksWhenMoved(options.slider);
  return options.start;
}

}  // namespace

void AddOfflineModes(const Lobby& lobby) {
  auto& pindah = lobby.AddComponent<PindahSecene>("PindahSecene");
  auto& classic = lobby.AddComponent<ModeClasssic>("ModeClasssic");
  const auto starts = [&](Button& button, void (ModeClasssic::*mode)(), const char* scene) {
    // The handler outlives this function, so it copies `mode` and `scene` and refers only to the
    // two components.
    OnClick(button, [&pindah, &classic, mode, scene] {
      (classic.*mode)();
      pindah.ButtonPindahScene(scene);
    });
  };
  starts(AddModeTile(lobby, ModeTile::Rank, "ButtonOffModeClassic"),
         &ModeClasssic::ButtonOffModeClassic, scenes::kDuel);
  starts(AddClassicOptions(lobby, classic), &ModeClasssic::ButtonOnModeClassic, scenes::kDuel);
  // A Bantai defeat is settled like a duel's. As a classic one, it never costs rank.
  starts(AddBantaiOptions(lobby), &ModeClasssic::ButtonOnModeClassic, scenes::kBantai);
}

}  // namespace content
