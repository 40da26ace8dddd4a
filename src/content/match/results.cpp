/*
 * Builds the panel that ends a match, for a win or a loss. AddResultPanel makes the window,
 * attaches its sound and the component that deals with the controls behind it, then fills the body
 * with the fighter on the left and the message, pay and leave button beside and below. It returns
 * references to the parts, so that callers can store them or attach actions; the leave button gets
 * no action here.
 */
#include "content/match/results.h"

#include "content/figure/basic_clips.h"
#include "engine/ui/overshadow.h"

namespace content {

namespace {

// Two poses a second apart differ only by 6 in lean and head, which makes a slow droop rather than
// a gesture.
Clip Sulk() {
  Stance low{.lean = 16,
             .head = 16,
             .face = face::kHurt,
             .nearArm = {4, 6},
             .farArm = {12, 14},
             .prop = 120};
  Stance lower = low;
  lower.lean = 22;
  lower.head = 22;
  return {.name = "lesu", .length = 2, .loop = true, .poses = {{0, low}, {1, lower}}};
}

void AddPortrayal(Object& body, bool menang) {
  Object& spot = AddBox(body, "jagoan", {kTopLeft, {160, 160}});
  if (menang) {
    const Track rays{.sprite = "effects/rays",
                     .unit = 0.8f,
                     .color = kYellow.flat,
                     .keys = {{0}, {16, {}, 360}}};
    spot.Add<Animator>(Clip{.name = "sinar", .length = 16, .loop = true, .tracks = {rays}});
  }
  spot.AddChild("bayangan", {0, -106}).Add<Image>("effects/shadow", 0.75f);
  Object& figure = spot.AddChild("figur", {0, -108});
  const Wardrobe wardrobe = FighterWardrobe();
  // The result may be null, and then the first fighter's sheet stands in, so the panel has a
  // figure in either case.
  const std::string* sheet = wardrobe.Worn(body.game().prefs());
  AddFigure(figure, sheet ? *sheet : FighterSheet(0), 0.7f);
  Clip clip = menang ? Taunt() : Sulk();
  clip.loop = true;
  // The clip is made to repeat here, and a cue left in it would fire again on each round.
  clip.cues.clear();
  figure.Add<Animator>(std::move(clip));
}

Label& AddPay(Object& body, std::string name, float y, std::string icon, int amount) {
  // Rows are 76 high and placed at 126 and 214, so a gap of 12 is left between them.
  Object& row = AddPlate(body, "hadiah", {kTopRight, {-180, y}, {320, 76}}, Hollow()).object();
  AddIcon(row, "ikon", {kLeft, {46, 0}, {56, 56}}, std::move(icon));
  return AddLabel(row, std::move(name), Place::Inset(88, 4, 24, 6), std::to_string(amount),
                  Bold(44, kYellow.flat, Align::End));
}

}  // namespace

ResultPanel AddResultPanel(const Hud& hud, Hasil hasil, std::string name, std::string coinName,
                           std::string leaveName) {
  const bool menang = hasil == Hasil::Winner;
  const Window window = AddWindow(hud.panels, std::move(name), menang ? "MENANG!" : "KALAH",
                                  {kCentre, {0, 14}, {740, 460}}, menang ? kGreen : kRed);
  // The speaker is called from the cue, so this happens when the clip plays and not while the
  // match is being built. The callback is given the panel and captures nothing.
  const Cue jingle{0, menang ? "sfx/win" : "sfx/lose",
                   [](Object& panel) { panel.game().speaker().PlayMusic(""); }};
  window.root.Add<Animator>(Clip{.name = "hasil", .cues = {jingle}});
  // The clock and the controls go on behind it, out of the way.
  window.root.Add<Overshadow>().under = hud.controls;

  Object& body = window.body;
  AddPortrayal(body, menang);
  AddLabel(body, "pesan", {kTopRight, {-180, 44}, {320, 72}},
           menang ? "Hebat! Ini hadiahmu:" : "Jangan menyerah! Hadiahmu:", Prose(27));
  // The amounts are worked out once, while the panel is built, and written into the labels as
  // their first text. A caller that changes the pay must also update the labels returned.
  const Hadiah hadiah = HadiahDuel(hasil);
  // The initialisers run in the order of the fields, so the coin row, the gem row and the button
  // are added to the body in that order.
  return {
      window.root, body, AddPay(body, std::move(coinName), 126, "icons/coin", hadiah.coin),
      AddPay(body, "textDiamond", 214, "icons/gem", hadiah.diamond),
      AddTextButton(body, std::move(leaveName), {kBottom, {0, -44}, {300, 80}}, "Ke Lobby", kBlue)};
}

}  // namespace content
