/*
 * Builds Pak Holmer: three skill clips made of poses, drawn tracks and sound cues, and the
 * FighterDef that pairs them with cooldowns, damage and hit shapes. Each clip is laid out around
 * its strike times, so pose, sound and blow shift together when such a time changes. Pose keys are
 * added in rising time order and close with kStand. Only the third skill has a script, AddSprint,
 * which gives the fighter its component and the trail that the component refers to.
 */
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "game/online_skills/spawning.h"

namespace content {

using namespace stance;

namespace {

Clip TiupPeluit() {
  constexpr float kBlow = 0.36f;
  const Stance inhale{.lean = -18,
                      .head = -12,
                      .face = face::kTense,
                      .nearArm = {-60, 30},
                      .farArm = {62, 165},
                      .prop = 0,
                      .held = "props/whistle",
                      .squash = {1.12f, 1.05f}};
  Stance blast = inhale;
  blast.lean = 18;
  blast.head = -16;
  blast.face = face::kHurt;
  blast.nearArm = {-100, -130, 1.2f};
  blast.farArm = {80, 160};
  blast.nearLeg = {-45, -40};
  blast.squash = {1, 1};
  // The breath is fully drawn at 0.30, the whistle sounds at 0.32 and the blast starts at 0.36, so
  // the sound leads the blow slightly.
  Clip clip{.length = 1,
            .poses = {{0, Holding(kStand, inhale.held)}, {kBlow - 0.06f, inhale, Ease::Out}},
            .cues = {{kBlow - 0.04f, "sfx/whistle"}}};
  Alternate(clip, kBlow, 0.8f, 0.05f, blast, Shifted(blast, {5, 0}));
  clip.poses.push_back({clip.length, kStand});
  // The first wave is the one that hurts.
  for (const float time : {kBlow, kBlow + 0.1f, kBlow + 0.2f}) {
    // Comparing floats with == holds here because the first time in the list is kBlow itself, not
    // a computed value. The hit object rides on that one track, so the hit shape travels with the
    // wave from x 4 to 24.
    clip.tracks.push_back(Dyed(Flying("effects/sound-wave",
                                      {{time, {4, 1.5f}, 0, {0.6f, 0.6f}},
                                       {time + 0.3f, {21, 1.5f}, 0, {1.8f, 1.8f}},
                                       {time + 0.38f, {24, 1.5f}, 0, {2, 2}, 0}},
                                      time == kBlow ? kHitObject : ""),
                               kSky.flat));
  }
  return clip;
}

// Two strokes, each of which rings out all round the drum.
Clip PukulKentongan() {
  constexpr Vec2 kDrum{8, kFloor};
  constexpr Vec2 kSlit{8, -1.5f};
  Clip clip{.length = 1.3f,
            .poses = {{0, kStand}},
            .tracks = {AtBack(Standing("props/slit-drum", 0, 1.3f, kDrum, 1.3f))}};
  // A stroke sets poses from time - 0.07 to time + 0.15, so the first covers 0.31 to 0.53 and the
  // second 0.78 to 1.00. Strokes less than 0.22 s apart would put the pose keys out of order.
  for (const float time : {0.38f, 0.85f}) {
    clip.poses.insert(clip.poses.end(), {{time - 0.07f, Shifted(kRaiseProp, {0, 18}), Ease::Out},
                                         {time, kSwingProp, Ease::In},
                                         {time + 0.15f, kSwingProp}});
    clip.tracks.insert(
        clip.tracks.end(),
        {Blow(time, time + 0.12f, kSlit),
         Flash("effects/ring", time, time + 0.35f, kSlit, 2.4f, kYellow.flat),
         Flash("effects/sound-wave", time, time + 0.3f, kSlit + Vec2{7, 0}, 1.2f, kOrange.flat)});
    clip.cues.push_back({time, "sfx/drum"});
  }
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

// His legs whirl up to speed, and he barges off shoulder first.
Clip LariKencang() {
  constexpr float kOff = 0.3f;
  const Stance stride{.lean = 26,
                      .head = -20,
                      .face = face::kTense,
                      .nearArm = {-80, -10},
                      .farArm = {80, 150},
                      .nearLeg = {70, 0},
                      .farLeg = {-45, -100},
                      .shift = {-10, 12}};
  Stance other = stride;
  // Swapping only the legs gives the other half of the running step; the arms and body stay as
  // they are.
  std::swap(other.nearLeg, other.farLeg);
  Stance barge = Shifted(other, {70, 0});
  barge.lean = 38;
  barge.face = face::kAttack;
  Clip clip{
      .length = 0.75f,
      .tracks = {Blow(kOff, kOff + 0.25f, {4, 0}), Flash("effects/dust", 0, kOff, {-5, -5}, 1.3f),
                 Flash("effects/smoke", kOff - 0.05f, 0.7f, {-7, -3}, 1.3f),
                 Flash("effects/slash", kOff, kOff + 0.3f, {7, 0}, 1.3f, kGreen.flat)},
      .cues = {{0, "sfx/power-up"}, {kOff, "sfx/dash"}}};
  // The whirl stops at 0.28 and the barge is reached at 0.34, on either side of the blow's start
  // at 0.30. The barge is then held until 0.55, which is also when the blow ends.
  Alternate(clip, 0, kOff - 0.02f, 0.05f, stride, other);
  clip.poses.insert(clip.poses.end(),
                    {{kOff + 0.04f, barge, Ease::In}, {0.55f, barge}, {clip.length, kStand}});
  return clip;
}

void AddSprint(const Outfit& outfit) {
  constexpr float kCycle = 0.24f;
  Object& trail = outfit.root.AddChild("objEfek");
  trail.depth = -1;
  // The trail starts switched off, so the loop built below shows only once something activates the
  // object that objEfek refers to.
  trail.SetActive(false);
  trail.Add<Animator>(Clip{
      .length = kCycle,
      .loop = true,
      .tracks = {
          Dyed(Flying("effects/speed-lines", {{0, {-6, 0}}, {kCycle, {-10, 0}, 0, {1, 1}, 0.3f}}),
               kYellow.flat, 1.5f),
          Flying("effects/dust", {{0, {-3, -5}}, {kCycle, {-9, -4.5f}, 0, {1.4f, 1.4f}, 0}})}});
  outfit.Add<PakHolmerS3, PhotonKarakterPakHolmerS3>().objEfek = trail;
}

}  // namespace

FighterDef PakHolmer() {
  return {
      .color = kGreen.flat,
      .pukul = PropPunch(42, 0.16f),
      .s1 = {.cd = 6, .dmg = 110, .hit = Shape::Circle(3.5f), .clip = TiupPeluit()},
      .s2 = {.cd = 8, .dmg = 80, .hit = Shape::Circle(9), .clip = PukulKentongan()},
      .s3 = {.cd = 6,
             .dmg = 150,
             .hit = Shape::Box({10, 12}),
             .clip = LariKencang(),
             .walks = false,
             .script = AddSprint},
  };
}

}  // namespace content
