/*
 * Makes the game's own ads: animated screens in which a fighter sells bakso, donuts or sandals.
 * Each advert is a row of a table, and Film turns a row into a template whose builder adds the
 * backdrop, the stall with its seller and wares, the sales lines and the controls. All movement is
 * keyed over one clip of kLength seconds, the same length the AdScreen is given. The films are
 * registered together as one unit of the Ads service, which must already be provided.
 */
#include "content/ads/house_ads.h"

#include "content/figure/basic_clips.h"
#include "content/ui/widgets.h"
#include "engine/ads/ads.h"
#include "game/common/settings.h"

namespace content {

namespace {

// In seconds. The clips and the countdown both use it, but the start times in AddPitch and
// BaksoWares are plain numbers to adjust by hand if it changes.
constexpr float kLength = 5;
constexpr int kDepth = 1000;
// Where the seller stands, from the middle of the screen.
constexpr Vec2 kStall{-340, -250};

// The wares are a function, not a vector, so that the table can be constexpr and the tracks are
// made only when a film is built.
struct Advert {
  const char* name;
  const char* seller;
  Tone tone;
  const char* product;
  const char* brand;
  const char* slogan;
  const char* offer;
  // What goes on around the seller, measured from the seller's feet.
  std::vector<Track> (*wares)();
};

// Circles the seller, ahead of the others by `phase` of a round.
Track Juggled(std::string sprite, float unit, float phase) {
  constexpr float kRound = 1.8f;
  constexpr float kInterval = 0.04f;
  Track track{.sprite = std::move(sprite), .unit = unit};
  // Goes on for one interval past the end, so that rounding in the summed time cannot leave the
  // last moment without a key.
  for (float time = 0; time < kLength + kInterval; time += kInterval) {
    // A round takes 1.8 s, so at 0.9 s with no phase the turn is 180 degrees. The same angle
    // places the sprite on its path and spins it.
    const float turn = 360 * (time / kRound + phase);
    track.keys.push_back({time, Vec2{10, 300} + Heading(turn) * Vec2{215, 200}, turn});
  }
  return track;
}

// Two equal keys, at the start and the end, hold the sprite still for the whole clip.
Track Standing(std::string sprite, Vec2 at, float unit) {
  return {.sprite = std::move(sprite), .unit = unit, .keys = {{0, at}, {kLength, at}}};
}

// One meatball after another is lobbed from the cart, over the seller, into a bowl.
std::vector<Track> BaksoWares() {
  std::vector<Track> tracks;
  for (int i = 0; i < 8; ++i) {
    // The sprites repeat in threes: ball 4 is 4 % 3 + 1 = 2, props/meatball-2.
    Track ball{.sprite = fmt::format("props/meatball-{}", i % 3 + 1), .unit = 0.5f, .behind = true};
    for (int step = 0; step <= 20; ++step) {
      const float t = static_cast<float>(step) / 20;
      // Balls leave 0.55 s apart and fly for 1.3 s: ball 2 leaves at 1.1 s and lands at 2.4 s, so
      // several are in the air at once. The term t * (1 - t) is 0 at both ends, which keeps the
      // start at the cart and the landing at the bowl, and adds the most halfway, 1500 * 0.25 =
      // 375.
      ball.keys.push_back({0.55f * static_cast<float>(i) + 1.3f * t,
                           Lerp(Vec2{-170, 180}, Vec2{220, 60}, t) + Vec2{0, 1500 * t * (1 - t)},
                           -400 * t});
    }
    tracks.push_back(std::move(ball));
  }
  tracks.push_back(Standing("props/bakso-cart", {-110, 10}, 1.15f));
  // Means the cart, the track just added, so this must stay ahead of the bowl, which is drawn in
  // front of the seller.
  tracks.back().behind = true;
  tracks.push_back(Standing("props/bowl", {220, 50}, 1.7f));
  return tracks;
}

std::vector<Track> DonutWares() {
  std::vector<Track> tracks;
  // Phases a fifth of a round apart keep the donuts evenly spaced, 72 degrees from one to the
  // next.
  for (int i = 0; i < 5; ++i) {
    tracks.push_back(
        Juggled(fmt::format("props/donut-{}", i + 1), 1.2f, static_cast<float>(i) / 5));
  }
  return tracks;
}

std::vector<Track> SandalWares() {
  std::vector<Track> tracks;
  for (int i = 0; i < 3; ++i) {
    tracks.push_back(Juggled("props/sandal", 1, static_cast<float>(i) / 3));
    // Follows its sandal a tenth of a round behind, which is 36 degrees or 0.18 s.
    tracks.push_back(Juggled("effects/sparkle", 0.8f, static_cast<float>(i) / 3 - 0.1f));
  }
  return tracks;
}

constexpr Advert kAdverts[] = {
    {"iklanBakso", "fighters/kang-morgil", kOrange, "BAKSO", "Kang Morgil",
     "Kuahnya hangat, baksonya mantul!", "Tambah kuah gratis!", BaksoWares},
    {"iklanDonat", "fighters/buk-kerinti", kPink, "DONAT", "Buk Kerinti",
     "Bolong tengahnya, penuh cintanya.", "Beli 5, dilempar 1!", DonutWares},
    {"iklanSandal", "fighters/bunda-boran", kTeal, "SANDAL", "Cap Bunda",
     "Empuk di kaki, tak pernah meleset.", "Dijamin balik sendiri!", SandalWares},
};

// An ad plays on whatever the time scale.
void Play(Object& object, std::vector<Track> tracks, std::vector<Cue> cues = {}) {
  object
      .Add<Animator>(Clip{
          .name = "iklan", .length = kLength, .tracks = std::move(tracks), .cues = std::move(cues)})
      .realTime = true;
}

// Springs into view at `time`, with a pop.
void Enters(Object& widget, float time, float tilt = 0) {
  // The first two keys are alike, so the widget stays invisible until `time`; without the second
  // it would fade in slowly from the start. It then takes 0.3 s to reach full size and its tilt:
  // with a time of 0.15 it is settled at 0.45 s.
  const Track spring{.object = Track::kSelf,
                     .keys = {{.time = 0, .scale = {0.6f, 0.6f}, .alpha = 0},
                              {.time = time, .scale = {0.6f, 0.6f}, .alpha = 0},
                              {.time = time + 0.3f, .angle = tilt, .ease = Ease::Overshoot}}};
  Play(widget, {spring}, {{time, "sfx/pop"}});
}

void AddStall(Object& screen, const Advert& advert) {
  Play(
      screen.AddChild("sinar", kStall),
      {{.sprite = "effects/rays", .unit = 2.6f, .keys = {{0, {0, 260}}, {kLength, {0, 260}, 70}}}});
  // Worked out from kStall so that the ground moves with the seller's feet: 250 - 30 = 220.
  AddPlate(screen, "tanah", {kBottom, {0, -kStall.y - 30}, {16, 0}, {1, 1}},
           Flat(advert.tone.shade, 1));
  // Four lengths of bunting, 604 apart and even about the middle, so that wide screens are covered
  // too.
  for (const float x : {-906.f, -302.f, 302.f, 906.f}) {
    AddBox(screen, "umbul", {kTop, {x, 0}}).Add<Image>("lobby/bunting");
  }
  screen.AddChild("bayangan", kStall).Add<Image>("effects/shadow", 1.3f);

  // The wares are drawn before and behind the figure, which has an animator of its own.
  Object& seller = screen.AddChild("penjual", kStall);
  AddFigure(seller, advert.seller, 1.3f);
  Animator& dance = AddShowAnimator(seller);
  dance.SetBool("emote 1", true);
  // Play sets this only on the animators it adds. Without it here the dance would follow the time
  // scale while the wares kept moving.
  dance.realTime = true;
  Play(seller, advert.wares());
}

// The lines come in one by one, at 0.15, 0.6, 1.5 and 2.6 s. The last has settled by 2.9 s, which
// leaves about two seconds to read the whole.
void AddPitch(Object& screen, const Advert& advert) {
  constexpr float kX = 290;
  Enters(AddLabel(screen, "produk", {kCentre, {kX, -160}, {620, 170}}, advert.product,
                  Bold(150, kYellow.flat))
             .object(),
         0.15f, 4);
  Enters(
      AddLabel(screen, "merek", {kCentre, {kX, -44}, {620, 90}}, advert.brand, Bold(76)).object(),
      0.6f, 4);
  Object& slogan =
      AddPlate(screen, "slogan", {kCentre, {kX, 74}, {600, 84}}, Raised(kCream, 42)).object();
  AddLabel(slogan, "teks", Place::Inset(28, 4, 28, 10), advert.slogan, Prose(32, kInk));
  Enters(slogan, 1.5f);
  Object& offer =
      AddPlate(screen, "promo", {kCentre, {kX + 40, 196}, {440, 88}}, Raised(kRed, 20)).object();
  AddLabel(offer, "teks", Place::Inset(20, 4, 20, 10), advert.offer, Bold(38));
  Enters(offer, 2.6f, -4);
}

void AddControls(Object& screen) {
  auto& ad = screen.Add<AdScreen>();
  // Tied to the clip length, so that the movement lasts as long as the ad does.
  ad.seconds = kLength;
  ad.music = "music/iklan";
  Object& note =
      AddPlate(screen, "keterangan", {kBottom, {0, -38}, {400, 44}}, Hollow(22)).object();
  AddLabel(note, "teks", Place::Fill(6), "Iklan - tonton sampai habis, ya!", Prose(22));
  Object& dial =
      AddPlate(screen, "jam", {kTopRight, {-146, 60}, {76, 76}}, Raised(kPanel, 38)).object();
  // Starts with no text: the AdScreen is handed the label as its countdown.
  ad.countdown = AddLabel(dial, "hitungMundur", Place::Inset(8, 6, 8, 10), "", Bold(42));
  ad.close = AddRoundButton(screen, "tutup", kTopRight, {-58, 60}, 76, "icons/close", kRed);
  ad.close->sound = "sfx/close";
}

Template Film(const Advert& advert) {
  // The builder runs after this call has returned, so the captured reference is good only because
  // the adverts stand in kAdverts, which lasts as long as the program. An Advert made on the spot
  // would dangle.
  return {
      "layarIklan", [&advert](Object& screen) {
        screen.Add<Canvas>();
        screen.depth = kDepth;
        // The films share the name layarIklan, so the backdrop's name is what tells one advert's
        // screen from another's.
        AddPlate(screen, advert.name, Place::Fill(), {advert.tone.flat}).object().Add<Control>();
        AddStall(screen, advert);
        AddPitch(screen, advert);
        AddControls(screen);
      }};
}

}  // namespace

void AddHouseAds(Game& game) {
  std::vector<Template> films;
  // Only stores the builders. No widget is made here.
  for (const Advert& advert : kAdverts) films.push_back(Film(advert));
  game.Use<Ads>().AddUnit(Settings().adUnitId, std::move(films));
}

}  // namespace content
