/*
 * Draws a posed skeleton of cut-out pieces. Draw first walks the bones in order, building each
 * one's frame from its parent's and tracking the lowest foothold, then shifts the whole figure
 * onto the ground, and only then paints the pieces from back to front. Parents must come before
 * their children, because a child reads its parent's entries in `pieces` and `frames`.
 */
#include "engine/animation/rig.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/render/art.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

Vec2 JointOf(const Piece* piece, std::string_view joint) {
  if (!piece) return {};
  const auto found = piece->joints.find(joint);
  return found == piece->joints.end() ? Vec2{} : found->second;
}

}  // namespace

void Rig::Draw(Painter& painter) const {
  const auto* animator = object().Find<Animator>();
  Pose pose = animator ? animator->CurrentPose() : Pose{};
  pose.bones.resize(bones_.size());
  const auto spriteOf = [this](std::string_view piece) {
    return piece.find('/') == piece.npos ? sheet + "/" + std::string(piece) : std::string(piece);
  };

  std::vector<const Piece*> pieces;
  std::vector<Affine> frames;
  float lowest = INFINITY;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Bone& bone = bones_[i];
    const BonePose& posed = pose.bones[i];
    const bool isRoot = bone.parent < 0;
    const Vec2 joint = isRoot ? Vec2{} : JointOf(pieces[bone.parent], bone.joint);
    const Affine local =
        Affine::From(joint + posed.offset, posed.angle, {posed.scale, posed.scale});
    frames.push_back(isRoot ? local : frames[bone.parent] * local);
    // The usual piece is looked up even when the pose swaps it, so joints and footholds stay those
    // of the usual drawing.
    pieces.push_back(painter.art().Find(spriteOf(bone.piece)));
    if (!bone.bearsWeight) continue;
    const Vec2 foothold = JointOf(pieces[i], bone.foothold.joint) + bone.foothold.offset;
    lowest = std::min(lowest, frames[i].Point(foothold).y - bone.foothold.radius);
  }

  // Applied right to left: a lowest point of -3.5 lifts the figure by 3.5 before it is scaled and
  // moved, so scaling keeps the feet on the ground.
  const Affine figure = Affine::From(ground + pose.offset * unit, 0, pose.scale * unit) *
                        Affine::From({0, std::isfinite(lowest) ? -lowest : 0});
  std::vector<size_t> backToFront(bones_.size());
  std::iota(backToFront.begin(), backToFront.end(), 0);
  std::ranges::sort(backToFront, {}, [this](size_t i) { return bones_[i].order; });
  for (const size_t i : backToFront) {
    const std::string& swapped = pose.bones[i].piece;
    // A hidden piece still has its frame, so its children are drawn in place.
    if (swapped == BonePose::kHidden || (swapped.empty() && !pieces[i])) continue;
    painter.Sprite(spriteOf(swapped.empty() ? bones_[i].piece : swapped), figure * frames[i],
                   color);
  }
}

}  // namespace engine
