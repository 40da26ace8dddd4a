#pragma once

#include "content/fighters/attack.h"
#include "content/match/scale.h"

// The vocabulary that moves are written in. Places are in world units from the figure's centre,
// facing right; its feet are at y = -6 and its fist reaches about x = 5.
namespace content {

inline constexpr float kFloor = -kStandingHeight;

namespace stance {

inline constexpr Stance kStand{};
inline constexpr Stance kCrouch{.lean = 14,
                                .face = face::kTense,
                                .nearArm = {-45, 0},
                                .farArm = {35, 95},
                                .nearLeg = {25, -45},
                                .farLeg = {62, -12},
                                .squash = {1.04f, 0.96f}};

// With a bare fist.
inline constexpr Stance kDrawFist{.lean = -10,
                                  .face = face::kTense,
                                  .nearArm = {-85, -70, 1.15f},
                                  .farArm = {70, 130},
                                  .nearLeg = {-8, -14},
                                  .farLeg = {48, 5},
                                  .shift = {-10, 0}};
inline constexpr Stance kPunch{.lean = 14,
                               .head = -10,
                               .face = face::kAttack,
                               .nearArm = {-60, 20},
                               .farArm = {92, 94, 1.5f},
                               .nearLeg = {-50, -42},
                               .farLeg = {46, 2},
                               .held = BonePose::kHidden,
                               .shift = {22, 0}};

// With whatever the far hand holds. Raised any further, it would be hidden behind the head.
inline constexpr Stance kRaiseProp{.lean = -20,
                                   .head = 2,
                                   .face = face::kTense,
                                   .nearArm = {-50, -10},
                                   .farArm = {116, 146, 1.15f},
                                   .nearLeg = {-10, -18},
                                   .farLeg = {40, 10},
                                   .prop = -6,
                                   .shift = {-8, 0}};
inline constexpr Stance kSwingProp{.lean = 22,
                                   .head = -12,
                                   .face = face::kAttack,
                                   .nearArm = {-65, -35},
                                   .farArm = {80, 85, 1.3f},
                                   .nearLeg = {-45, -38},
                                   .farLeg = {48, 0},
                                   .prop = 88,
                                   .shift = {22, 0}};
// About to throw something large.
inline constexpr Stance kHeft{.lean = -26,
                              .head = 10,
                              .face = face::kTense,
                              .nearArm = {-70, -30},
                              .farArm = {98, 112},
                              .nearLeg = {-10, -18},
                              .farLeg = {60, 10},
                              .shift = {-8, 0}};
inline constexpr Stance kAimProp{.lean = 4,
                                 .face = face::kTense,
                                 .nearArm = {-30, 40},
                                 .farArm = {88, 92},
                                 .nearLeg = {-28, -15},
                                 .farLeg = {32, 5},
                                 .prop = 0};

inline constexpr Stance kDrawLeg{.lean = 8,
                                 .face = face::kTense,
                                 .nearArm = {30, 90},
                                 .farArm = {30, 90},
                                 .nearLeg = {-40, -100},
                                 .farLeg = {14, -6}};
inline constexpr Stance kKick{.roll = -14,
                              .lean = -12,
                              .head = 14,
                              .face = face::kAttack,
                              .nearArm = {-75, -50},
                              .farArm = {95, 140},
                              .nearLeg = {-20, -14},
                              .farLeg = {85, 85, 1.4f},
                              .shift = {34, 6}};

// Gathering power, and letting it go.
inline constexpr Stance kGather{.lean = 6,
                                .head = 8,
                                .face = face::kTense,
                                .nearArm = {-45, 50, 1.15f},
                                .farArm = {35, 110, 1.15f},
                                .nearLeg = {-42, -8},
                                .farLeg = {48, 0},
                                .squash = {1.04f, 0.96f}};
inline constexpr Stance kRoar{.lean = -10,
                              .head = -14,
                              .face = face::kAttack,
                              .nearArm = {-115, -150, 1.3f},
                              .farArm = {115, 150, 1.3f},
                              .nearLeg = {-30, -18},
                              .farLeg = {32, 14},
                              .squash = {0.98f, 1.05f}};

// `pose` with one thing changed.
Stance Holding(Stance pose, const char* sprite);
Stance EmptyHanded(Stance pose);
Stance Shifted(Stance pose, Vec2 by);

}  // namespace stance

// A wind-up, a fast strike that lands at `time`, a short hold and a recovery.
Clip Strike(float time, const Stance& windUp, const Stance& strike,
            std::string sound = "sfx/swing");

// Keys for `pose` spinning on the spot, by half turns that start facing forward.
std::vector<PoseKey> Spinning(Stance pose, float from, float to, int halfTurns);
// Changes between two poses every `beat` seconds.
void Alternate(Clip& clip, float from, float to, float beat, const Stance& a, const Stance& b);
void Tremble(Clip& clip, float from, float to, const Stance& pose);
// Runs of keys, one after the other.
std::vector<PoseKey> Joined(std::initializer_list<std::vector<PoseKey>> runs);

// The hit object, switched on at one place for a span. Several spans are several blows.
Track Blow(float from, float to, Vec2 at);
// The same, moving along keys.
Track Blow(std::vector<TrackKey> keys);
// A drawing that flies along its keys; with `kHitObject`, the hit object flies with it.
Track Flying(std::string sprite, std::vector<TrackKey> keys, std::string object = {});
// The same for the prop from the hand, as the skin has it.
Track FlyingProp(float size, std::vector<TrackKey> keys, std::string object = {});
// A drawing that swells and fades in one place.
Track Flash(std::string sprite, float from, float to, Vec2 at, float size = 1, Color color = kWhite,
            float angle = 0);
// Flames that stand behind the figure.
Track Aura(float from, float to, Color color, float size = 1);
// A whirlwind around the figure.
Track Whirl(float from, float to, Color color, float size = 1, Vec2 at = {-1, 1});
// A drawing that pops up, stays and shrinks away.
Track Standing(std::string sprite, float from, float to, Vec2 at, float size = 1);
Track Dyed(Track track, Color color, float size = 1);
Track AtBack(Track track);

// A cue that leaves an effect in the world, where `at` is at that moment.
Cue Leave(float time, Template effect, Vec2 at = {});

// For `Attack::state`: the clip plays for as long as the slot's boolean is on.
std::function<void(AnimatorState&)> Sustained(int priority);

// For `Attack::script`: a scripted skill that needs nothing set.
template <class Offline, class Online>
void Scripted(const Outfit& outfit) {
  outfit.Add<Offline, Online>();
}

// The punches, which reach 7: a thrust from any pose, the fist's, and a swing of the prop.
Attack Thrust(float dmg, float windUp, const Stance& drawn, const Stance& extended);
Attack FistPunch(float dmg, float windUp = 0.12f);
Attack PropPunch(float dmg, float windUp = 0.14f);

}  // namespace content
