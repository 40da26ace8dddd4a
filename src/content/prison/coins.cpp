/*
 * Makes the prison's coins and what gathers them. BuildCoin is the template handed to Pruwik's
 * health component, and a plate on the HUD holds the counter. The broom and the scoop both carry a
 * catcher, a trigger that meets only the layer of the coins' touch areas. AddCoins needs
 * pruwik.MenagDaripruwek to be set already, since it stores the scoop there.
 */
#include "content/match/scale.h"
#include "content/prison/prison.h"
#include "game/common/layers.h"
#include "game/prison/coin.h"

namespace content::prison {

namespace {

constexpr Layers kCoinLayer = layers::kMarker;

void BuildCoin(Object& coin) {
  Random& random = coin.game().random();
  coin.depth = depth::kFighter;
  coin.angle = random.Between(-30, 30);
  coin.Add<Image>("icons/prison-coin", kArtUnit * 0.58f);

  auto& body = coin.Add<Body>();
  body.velocity = {random.Between(-9, 9), random.Between(6, 14)};
  body.gravityScale = 3;
  // Each stands on a ball of its own above it, so that coins spread over the floor's depth.
  const Shape ball = Shape::Circle(0.4f, {0, random.Between(0.3f, 1.2f)});
  // The solid collider meets only floor and walls, so coins don't push one another.
  coin.Add<Collider>(ColliderDef{
      .shape = ball, .meets = layers::kGround | layers::kTembok, .friction = 1, .bounce = 0.35f});
  // A second, wider collider serves for touch: it is a trigger on the coin layer, the one that
  // catchers meet.
  coin.Add<Coin>().areaSentuhan = coin.Add<Collider>(
      ColliderDef{.shape = Shape::Circle(0.8f), .layer = kCoinLayer, .trigger = true});
}

// Swept, so that a tool moved fast also meets the coins between its last place and the new one.
Collider& AddCoinCatcher(Object& tool, Shape shape) {
  tool.depth = depth::kProjectile;
  return tool.Add<Collider>(
      ColliderDef{.shape = shape, .meets = kCoinLayer, .trigger = true, .swept = true});
}

void AddCounter(const Prison& prison) {
  Object& plate = AddPlate(prison.hud, "saldo", {kTopRight, {-112, 44}, {192, 60}},
                           {kPanel.flat, 22, 4, kInk, 0, {}, 5})
                      .object();
  // An empty box at the icon's place: its animator draws the coin, and CoinTargetManager takes it
  // as the target.
  Object& target = AddBox(plate, "targetCoinUI", {kLeft, {34, 0}});
  prison.AddComponent<CoinTargetManager>("CoinTargetManager").targetCoinUI = target;

  auto& counter = prison.AddComponent<PenjaraCoins>("PenjaraCoins");
  counter.textjumlahcoin = AddLabel(plate, "textjumlahcoin", Place::Inset(64, 4, 20, 4), "0",
                                    Bold(30, kWhite, Align::End));
  counter.suaraCoin = counter.object().Add<SoundSource>("sfx/coin");
  constexpr const char* kIcon = "icons/prison-coin";
  const Track still{.sprite = kIcon, .unit = 0.8f, .keys = {{0}, {1}}};
  // Starts at its largest, 1.35 times and tilted by 14, and settles in 0.2 s, so the icon reacts
  // at once.
  const Track pulse{.sprite = kIcon, .unit = 0.8f, .keys = {{0, {}, 14, {1.35f, 1.35f}}, {0.2f}}};
  counter.anim = target.Add<Animator>(
      Clip{.name = "diam", .tracks = {still}},
      std::vector<AnimatorState>{{{.name = "masuk", .length = 0.2f, .tracks = {pulse}}, "masuk"}});
}

void AddBroom(const Prison& prison) {
  constexpr const char* kBroom = "prison/toys/broom";
  const Vec2 place{11.8f, -7.7f};
  Object& mat = prison.root.AddChild("tempatSapu", place);
  mat.depth = depth::kShadow;
  mat.Add<Image>("effects/shadow", kArtUnit * 1.5f);
  Object& hint = mat.AddChild("petunjuk", {1.6f, -0.75f});
  hint.scale = {kArtUnit, kArtUnit};
  hint.Add<Label>("Seret Sapu", Bold(19));

  Object& broom = prison.scene.Add("SapuCoin", place);
  broom.Add<SapuCoin>().areaSentuhan = AddCoinCatcher(broom, Shape::Box({5.6f, 2.1f}));
  const Track lying{.sprite = kBroom, .unit = kArtUnit, .keys = {{0}, {1}}};
  // The first and last keys hold the same pose, so the loop runs on without a jump.
  const Track swish{.sprite = kBroom,
                    .unit = kArtUnit,
                    .keys = {{0, {0, 0.6f}, 22},
                             {.time = 0.2f, .at = {0, 0.6f}, .angle = 52, .ease = Ease::Smooth},
                             {.time = 0.4f, .at = {0, 0.6f}, .angle = 22, .ease = Ease::Smooth}}};
  const Clip sweeping{.name = "menyapu",
                      .length = 0.4f,
                      .loop = true,
                      .tracks = {swish},
                      .cues = {{0, "sfx/sweep"}}};
  broom.Add<Animator>(
      Clip{.name = "diam", .tracks = {lying}},
      std::vector<AnimatorState>{{sweeping, "menyapu", AnimatorState::Entry::Flag}});
}

// It crosses the floor once, in the time before the win panel, and then stands by the door.
Object& AddScoop(const Prison& prison) {
  Object& scoop = prison.scene.Add("objSerokcoin", {0, kCell.min.y});
  scoop.SetTag(tags::kSapuCoin);
  scoop.SetActive(false);
  scoop.Add<Image>("prison/toys/scoop", kArtUnit);
  AddCoinCatcher(scoop, Shape::Box({4, 3}));
  // Past the end of its run the scoop must gather nothing more, so its trigger goes off and it
  // takes the depth of pick-ups.
  const auto putAway = [](Object& it) {
    it.Get<Collider>().enabled = false;
    it.depth = depth::kPickUp;
  };
  // 14.25 - 1.6 gives 12.65. The run thus comes in at -16.65 at 0.8 s, where the box, 2 to each
  // side, is still just outside the wall at -14.25, and reaches 12.65 at 4 s.
  const float end = kCell.max.x - 1.6f;
  const Track run{
      .object = Track::kSelf,
      .keys = {{0, {-24, 0}},
               {0.8f, {-end - 4, 0}},
               {.time = 4, .at = {end, 0}, .ease = Ease::Smooth},
               {.time = 4.6f, .at = {end - 0.8f, 1.5f}, .angle = -4, .ease = Ease::Overshoot}}};
  scoop.Add<Animator>(
      Clip{.name = "menyerok",
           .length = 4.6f,
           .tracks = {run},
           .cues = {{1, "sfx/sweep"}, {2, "sfx/sweep"}, {3, "sfx/sweep"}, {4.2f, "", putAway}}});
  return scoop;
}

}  // namespace

void AddCoins(const Prison& prison, PruwikHealth& pruwik) {
  pruwik.prefabCoin = {"prefabCoin", BuildCoin};
  pruwik.MenagDaripruwek->objSerokcoin = AddScoop(prison);
  AddCounter(prison);
  AddBroom(prison);
}

}  // namespace content::prison
