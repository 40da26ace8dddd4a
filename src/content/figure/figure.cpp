/*
 * Holds the skeleton that figures share and turns a Stance, whose angles are read against the
 * upright figure, into the parent-relative angles of a rig's Pose. AddFigure puts a Rig with this
 * skeleton on an object; poses made by the conversion then fit it, because both are indexed by
 * BoneIndex. The remaining functions build sheet names from the roster.
 */
#include "content/figure/figure.h"

#include "game/common/roster.h"

namespace content {

namespace {

// The order is that of kSkeleton and of Pose::bones. Each lower half directly follows its upper
// half, which the Stance conversion relies on when it writes to upper + 1.
enum BoneIndex {
  kTorso,
  kHead,
  kNearUpperArm,
  kNearLowerArm,
  kFarUpperArm,
  kFarLowerArm,
  kProp,
  kNearUpperLeg,
  kNearLowerLeg,
  kFarUpperLeg,
  kFarLowerLeg,
  kCape,
  kBoneCount
};

constexpr Foothold kSole{.joint = "sole", .offset = {0, 12}, .radius = 12};

// Parents come before their children. Near and far limbs repeat the same piece names, so one
// drawing serves both sides. Only the torso, the head and the lower legs have footholds.
constexpr std::array<Bone, kBoneCount> kSkeleton{{
    {"torso", -1, "", 8, true, {.offset = {0, 16}, .radius = 30}},
    {"head", kTorso, "neck", 9, true, {.offset = {0, 56}, .radius = 48}},
    {"upper-arm", kTorso, "near-arm", 11},
    {"lower-arm", kNearUpperArm, "elbow", 10},
    {"upper-arm", kTorso, "far-arm", 3},
    {"lower-arm", kFarUpperArm, "elbow", 2},
    {"prop", kFarLowerArm, "grip", 1},
    {"upper-leg", kTorso, "near-leg", 7},
    {"lower-leg", kNearUpperLeg, "knee", 6, true, kSole},
    {"upper-leg", kTorso, "far-leg", 5},
    {"lower-leg", kFarUpperLeg, "knee", 4, true, kSole},
    {"cape", kTorso, "", 0},
}};

}  // namespace

Stance::operator Pose() const {
  Pose pose{std::vector<BonePose>(kBoneCount), shift, squash};
  // The upper half gets the lean added because the torso already takes it away: 56 forward with a
  // lean of 20 is stored as 76, and 76 - 20 is 56 again. The lower half stores only its difference
  // from the upper, 112 - 56 = 56 for the standing far arm.
  const auto bend = [&](BoneIndex upper, const Limb& limb) {
    pose.bones[upper].angle = limb.upper + lean;
    pose.bones[upper + 1] = {.angle = limb.lower - limb.upper, .scale = limb.swell};
  };
  pose.bones[kTorso].angle = -roll - lean;
  pose.bones[kHead] = {.angle = -head, .piece = face};
  bend(kNearUpperArm, nearArm);
  bend(kFarUpperArm, farArm);
  bend(kNearUpperLeg, nearLeg);
  bend(kFarUpperLeg, farLeg);
  // The prop hangs on the far lower arm, so that arm's angle is taken out to keep the prop's tilt
  // its own: 10 forward with the arm at 112 gives -122, and 112 - 122 = -10.
  pose.bones[kProp] = {.angle = -prop - farArm.lower, .piece = held};
  return pose;
}

std::vector<size_t> LegBones() {
  return {kNearUpperLeg, kNearLowerLeg, kFarUpperLeg, kFarLowerLeg};
}

Rig& AddFigure(Object& object, std::string sheet, float unit, Vec2 ground) {
  Rig& rig = object.Add<Rig>(kSkeleton, std::move(sheet));
  rig.unit = unit;
  rig.ground = ground;
  return rig;
}

std::string AssetWord(int karakter) {
  std::string word(kRoster.at(karakter).word);
  std::ranges::replace(word, ' ', '-');
  return word;
}

// File names count skins from 1, so skin 0 ends in "-1" and skin 1 in "-2"; a negative skin adds
// no suffix.
std::string FighterSheet(int karakter, int skin) {
  return "fighters/" + AssetWord(karakter) + (skin < 0 ? "" : fmt::format("-{}", skin + 1));
}

// Both lists are indexed by fighter, so each round must add exactly one entry to each.
Wardrobe FighterWardrobe() {
  Wardrobe wardrobe;
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    wardrobe.daftarSpriteDefaultKarakter.push_back(FighterSheet(karakter));
    auto& skins = wardrobe.daftarSpriteSkinKarakter.emplace_back().daftarSkin;
    for (int skin = 0; skin < kSkinsPerFighter; ++skin)
      skins.push_back(FighterSheet(karakter, skin));
  }
  return wardrobe;
}

}  // namespace content
