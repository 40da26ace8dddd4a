#pragma once

#include "content/palette.h"
#include "engine/animation/rig.h"
#include "game/common/wardrobe.h"

// One skeleton for everyone, so clips are shared and a skin is just another sheet.
namespace content {

// World units to one unit of a figure's drawings: a fighter stands about 12 tall.
inline constexpr float kRigUnit = 0.04f;

// Degrees forward of hanging straight down, for each half on its own: {90, 90} points straight
// ahead however the body leans, {180, 180} straight up.
struct Limb {
  float upper = 0;
  float lower = 0;
  // Of the fist or the foot; 1.5 for a blow.
  float swell = 1;
};

namespace face {
inline constexpr const char* kTense = "head-tense";
inline constexpr const char* kAttack = "head-attack";
inline constexpr const char* kHurt = "head-hurt";
inline constexpr const char* kDown = "head-down";
}  // namespace face

// A pose of a figure that faces right; left out, a field is as in the standing pose. The near limbs
// are at the back and drawn in front; the far arm leads, and holds the prop. The feet find the
// ground by themselves.
struct Stance {
  // Degrees forward: of the whole figure, of the torso, and of the head on the torso.
  float roll = 0;
  float lean = 0;
  float head = 0;
  const char* face = "";
  Limb nearArm{-20, 20};
  Limb farArm{56, 112};
  Limb nearLeg{-16, 0};
  Limb farLeg{16, 0};
  // Degrees forward of upright.
  float prop = 10;
  // A sprite to hold instead of the prop, or `BonePose::kHidden`.
  const char* held = "";
  // In the drawings' units, forward and up.
  Vec2 shift;
  // An x that passes through 0 to -1 is a turn on the spot.
  Vec2 squash{1, 1};

  operator Pose() const;
};

std::vector<size_t> LegBones();

// Stands a figure on `ground`, a point of the object's frame.
Rig& AddFigure(Object& object, std::string sheet, float unit = kRigUnit, Vec2 ground = {});

// "haji-jambol" for Haji Jambol: names his sheets, icons and voice.
std::string AssetWord(int karakter);
// Skin -1 is the default look. Each sheet also has a "portrait" and a standing "figure".
std::string FighterSheet(int karakter, int skin = -1);
inline constexpr int kSkinsPerFighter = 2;
Wardrobe FighterWardrobe();

}  // namespace content
