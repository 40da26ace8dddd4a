/*
 * Builds the pets that accompany fighters, and the pet figure on its own. A template makes the
 * physical root, hangs the figure at the foot of its box, and connects the figure's animator and
 * image to the components that move and dress it. The pet index selects the name, the gait and the
 * sprites alike, and is not checked, so it must lie from 0 to kPetCount - 1.
 */
#include "content/cosmetics/pets.h"

#include "content/figure/figure.h"
#include "content/match/scale.h"
#include "game/common/layers.h"
#include "game/cosmetics/pet.h"

namespace content {

namespace {

struct Gait {
  // Of one stride.
  float seconds;
  // How high it bounds, in the drawing's units, and how far it rocks, in degrees.
  float bound;
  float rock;
};

constexpr Gait kWaddle{0.26f, 8, 11};
constexpr Gait kTrot{0.3f, 14, 6};
constexpr Gait kPlod{0.4f, 6, 4};
constexpr Gait kHop{0.44f, 46, 12};
constexpr Gait kFlutter{0.6f, 64, -8};

struct Pet {
  const char* name;
  Gait gait;
};

// The order is the pet index, which is also part of each sprite's path. A new pet needs kPetCount
// raised as well; a count above the rows given would leave pets with a null name.
constexpr Pet kPets[kPetCount] = {
    {"Ayam", kWaddle}, {"Kucing", kTrot},    {"Bebek", kWaddle}, {"Kambing", kTrot},
    {"Monyet", kHop},  {"Komodo", kPlod},    {"Katak", kHop},    {"Kelinci", kHop},
    {"Kerbau", kPlod}, {"Garuda", kFlutter},
};

Clip Breathe() {
  const Track swell{.object = Track::kSelf,
                    .keys = {{0},
                             {0.7f, {}, 2, {0.97f, 1.05f}, 1, Ease::Smooth},
                             {.time = 1.4f, .ease = Ease::Smooth}}};
  return {.name = "diam", .length = 1.4f, .loop = true, .tracks = {swell}};
}

Clip Stride(const Gait& gait) {
  constexpr Vec2 kLanded{1.07f, 0.92f};
  // Leans half the rock one way on landing and the whole of it the other way in the air. A hop
  // goes from -6 to 12 degrees and back to -6, so the loop closes without a jump.
  const Track stride{
      .object = Track::kSelf,
      .keys = {{0, {}, -gait.rock / 2, kLanded},
               {gait.seconds / 2, {0, gait.bound}, gait.rock, {0.96f, 1.05f}, 1, Ease::Out},
               {gait.seconds, {}, -gait.rock / 2, kLanded, 1, Ease::In}}};
  return {.name = "jalan", .length = gait.seconds, .loop = true, .tracks = {stride}};
}

void BuildPet(Object& root, int pet) {
  constexpr Vec2 kSize{3, 4};
  // Behind its fighter's legs, though in front of a villain's.
  root.depth = depth::kFighter - 1;
  root.Add<Body>().gravityScale = 5;
  root.Add<Collider>(ColliderDef{
      .shape = Shape::Box(kSize), .meets = layers::kGround | layers::kTembok, .friction = 0});
  // The box is 4 high and centred on the root, so the figure stands 2 below, on the box's lower
  // edge.
  Image& image = AddPetFigure(root.AddChild("kaki", {0, -kSize.y / 2}), pet, kRigUnit);
  // Works because AddPetFigure puts the animator on the same object as the image it returns.
  root.Add<PetMove>().anim = image.object().Get<Animator>();
  auto& skin = root.Add<PetSkin>();
  skin.imageObjPet = image;
  skin.spriteSkinPet = PetSprites(pet);
}

}  // namespace

std::array<std::string, 3> PetSprites(int pet) {
  const auto sprite = [pet](int skin) { return fmt::format("pets/{}-{}", pet, skin); };
  return {sprite(0), sprite(1), sprite(2)};
}

Image& AddPetFigure(Object& parent, int pet, float unit) {
  Object& figure = parent.AddChild("figurPet");
  figure.scale = {unit, unit};
  // Hangs on the figure and not on the body, so it stays on the floor while the body bounds.
  figure.AddChild("bayangan").Add<Image>("effects/shadow", 0.55f);
  Object& body = figure.AddChild("imageObjPet");
  body.Add<Animator>(Breathe(), std::vector<AnimatorState>{{Stride(kPets[pet].gait), "jalan",
                                                            AnimatorState::Entry::Flag}});
  return body.Add<Image>(PetSprites(pet)[0]);
}

std::vector<Template> PetTemplates() {
  std::vector<Template> templates;
  for (int pet = 0; pet < kPetCount; ++pet) {
    templates.push_back({kPets[pet].name, [pet](Object& root) { BuildPet(root, pet); }});
  }
  return templates;
}

}  // namespace content
