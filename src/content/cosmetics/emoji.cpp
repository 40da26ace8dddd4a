/*
 * Turns a table of emojis into looping clips and a matching list of sprite paths. Each row pairs
 * the swing of the drawing itself with an optional spray of small drawings. The swing is repeated
 * until the loop is long enough, and the spray is then timed in fractions of that length. Both
 * public functions walk the same table, so their results agree in size and order.
 */
#include "content/cosmetics/emoji.h"

namespace content {

namespace {

// An emoji swings between two poses.
struct Motion {
  float seconds;
  // Swing sets the time and ease of each key that it adds after the first, so the table leaves
  // them out.
  TrackKey from;
  TrackKey to;
  Ease ease = Ease::Smooth;
  // Whether it swings back, or jumps to the start as a full turn can.
  bool returns = true;
};

constexpr Motion kLaugh{0.26f, {.at = {0, -3}, .angle = 4}, {.at = {0, 5}, .angle = 10}};
constexpr Motion kNod{0.7f, {.at = {0, 5}}, {.at = {0, -6}, .scale = {1.04f, 0.93f}}};
constexpr Motion kTilt{1.1f, {}, {.angle = -18, .scale = {1.08f, 1.08f}}, Ease::Overshoot};
constexpr Motion kWave{0.45f, {.at = {-5, 0}, .angle = 18}, {.at = {5, 0}, .angle = -18}};
constexpr Motion kSob{0.4f, {.scale = {1.06f, 0.92f}}, {.at = {0, 4}, .scale = {0.96f, 1.04f}}};
constexpr Motion kShiver{0.1f, {.at = {-3, 0}, .angle = 2}, {.at = {3, 0}, .angle = -2}};
constexpr Motion kStartle{
    0.8f, {.scale = {0.85f, 0.85f}}, {.scale = {1.05f, 1.18f}}, Ease::Overshoot};
constexpr Motion kSway{1.7f, {.at = {-4, -2}, .angle = 12}, {.at = {4, 2}, .angle = -12}};
constexpr Motion kBeat{0.5f, {.scale = {0.9f, 0.9f}}, {.scale = {1.14f, 1.14f}}, Ease::Out};
constexpr Motion kRoll{0.7f, {.at = {-8, 0}, .angle = 45}, {.at = {8, 0}, .angle = -45}};
// A full turn looks like no turn, so the jump back to the start cannot be seen.
constexpr Motion kSpin{0.9f, {}, {.angle = -360}, Ease::Smooth, false};
constexpr Motion kHop{0.5f, {.at = {0, -10}, .scale = {1.1f, 0.86f}}, {.at = {0, 14}}, Ease::Out};
constexpr Motion kFloat{1.5f, {.at = {0, -7}, .angle = -4}, {.at = {0, 9}, .angle = 4}};
// The width runs from 1 through 0 to -1 and back, which makes the flat drawing seem to turn like a
// card.
constexpr Motion kTurn{1.2f, {}, {.scale = {-1, 1}}};

// Small drawings that stream away from an emoji.
struct Spray {
  // Null means that nothing streams away.
  const char* sprite = nullptr;
  float unit = 1;
  // How far the middle one travels upwards.
  float rise = 0;
};

constexpr Spray kSparkles{"effects/sparkle", 0.5f, 50};
constexpr Spray kStars{"effects/star", 0.6f, 55};
constexpr Spray kHearts{"icons/heart", 0.45f, 60};
// A negative rise makes the drawings fall.
constexpr Spray kDrops{"effects/sweat", 0.6f, -35};
constexpr Spray kAnger{"effects/anger", 0.5f, 45};
constexpr Spray kSteam{"effects/dust", 0.45f, 65};
constexpr Spray kFlames{"effects/flame", 0.35f, 60};
constexpr Spray kNotes{"effects/note", 0.45f, 55};
constexpr Spray kIce{"effects/frost", 0.24f, -40};
constexpr Spray kCoins{"icons/coin", 0.5f, -45};

struct Emoji {
  const char* name;
  Motion motion;
  Spray spray;
};

// An emoji's place here is its index in the save and on the sheet.
constexpr Emoji kEmoji[] = {
    {"tertawa", kLaugh},
    {"senyum", kNod},
    {"kedip", kTilt, kSparkles},
    {"melet", kWave},
    {"menangis", kSob, kDrops},
    {"marah", kShiver, kAnger},
    {"kaget", kStartle},
    {"tidur", kSway},
    {"keren", kNod, kSparkles},
    {"jatuh cinta", kBeat, kHearts},
    {"ngakak", kRoll, kDrops},
    {"pusing", kSpin, kStars},
    {"mual", kSob},
    {"nyengir", kTilt},
    {"gugup", kShiver, kDrops},
    {"cium", kTilt, kHearts},
    {"beku", kShiver, kIce},
    {"bosan", kSway},
    {"kutu buku", kNod},
    {"babak belur", kSway, kStars},
    {"jempol", kHop, kSparkles},
    {"payah", kNod},
    {"damai", kWave, kSparkles},
    {"tinju", kStartle, kStars},
    {"dadah", kWave},
    {"hati", kBeat, kHearts},
    {"patah hati", kSob, kDrops},
    {"kucing", kTilt},
    {"monyet", kLaugh},
    {"katak", kHop},
    {"bebek", kWave, kNotes},
    {"bakso", kNod, kSteam},
    {"donat", kSpin, kSparkles},
    {"cabai", kShiver, kFlames},
    {"sate", kWave, kSteam},
    {"ketupat", kTurn},
    {"sandal", kSpin},
    {"bom", kBeat, kFlames},
    {"pocong", kHop},
    {"tengkorak", kLaugh, kSteam},
    {"malaikat", kFloat, kSparkles},
    {"setan", kLaugh, kFlames},
    {"terpukau", kBeat, kStars},
    {"juragan", kHop, kCoins},
    {"pesta", kRoll, kNotes},
    {"membara", kSob, kFlames},
    {"harimau", kStartle, kAnger},
    {"hati bersayap", kFloat, kHearts},
    {"berlian", kTurn, kSparkles},
    {"raja", kFloat, kCoins},
};

std::string SpriteOf(size_t emoji) { return fmt::format("emoji/{}", emoji); }

// Starts at one pose and adds two keys for each swing. With 0.26 seconds a swing, the far pose
// comes at 0.13 and the near one at 0.26, then again at 0.39 and 0.52.
Track Swing(std::string sprite, const Motion& motion, int swings) {
  Track track{.sprite = std::move(sprite), .keys = {motion.from}};
  const auto reach = [&](TrackKey key, float time) {
    key.time = time * motion.seconds;
    key.ease = motion.ease;
    track.keys.push_back(key);
  };
  for (int i = 0; i < swings; ++i) {
    // A motion that does not swing back moves only in the first swing, since later ones would
    // repeat the same pose. It should therefore last at least the shortest loop, as the spin does
    // with 0.9 seconds against 0.85.
    reach(motion.to, i + (motion.returns ? 0.5f : 1));
    if (motion.returns) reach(motion.from, i + 1);
  }
  return track;
}

Clip ClipOf(size_t index) {
  constexpr float kShortestLoop = 0.85f;
  const auto& [name, motion, spray] = kEmoji[index];
  // Rounded up to whole swings, so that the loop closes on the pose it began with. A laugh of 0.26
  // seconds needs 4 swings and lasts 1.04 seconds, while a sway of 1.7 needs only one.
  const int swings = static_cast<int>(std::ceil(kShortestLoop / motion.seconds));
  Clip clip{.name = name,
            .length = swings * motion.seconds,
            .loop = true,
            .tracks = {Swing(SpriteOf(index), motion, swings)}};
  if (!spray.sprite) return clip;
  float start = 0;
  // Alternates left and right, the outer pair first.
  for (const float side : {-1.f, 1.f, -0.7f, 0.7f}) {
    const Vec2 from{side * 42, spray.rise * 0.3f};
    // The inner pair goes further. With a rise of 60, the outer ones climb from 18 to 60 and the
    // inner ones from 18 to 78.
    const Vec2 to{side * 72, spray.rise * (2 - std::abs(side))};
    // Starts lie 0.15 of the clip apart, so the fourth begins at 0.45 and, living for 0.55, has
    // faded just as the clip ends. A longer life would run past the loop.
    const float life = clip.length * 0.55f;
    clip.tracks.push_back({.sprite = spray.sprite,
                           .unit = spray.unit,
                           .keys = {{start, from, 0, {0.3f, 0.3f}},
                                    {start + life * 0.6f, Lerp(from, to, 0.75f)},
                                    {start + life, to, side * -20, {1, 1}, 0}}});
    start += clip.length * 0.15f;
  }
  return clip;
}

}  // namespace

std::vector<std::string> EmojiSprites() {
  std::vector<std::string> sprites;
  for (size_t i = 0; i < std::size(kEmoji); ++i) sprites.push_back(SpriteOf(i));
  return sprites;
}

std::vector<Clip> EmojiClips() {
  std::vector<Clip> clips;
  for (size_t i = 0; i < std::size(kEmoji); ++i) clips.push_back(ClipOf(i));
  return clips;
}

}  // namespace content
