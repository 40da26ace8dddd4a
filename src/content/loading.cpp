/*
 * Builds the loading scene: a camera, a canvas and a VideoPlayer whose "film" is not a recording
 * but a tree of animated objects made by BuildFilm. Two contenders run in from opposite sides,
 * strike at the same moment and step back, while rays, a spark, the logo and the sounds follow
 * clips of their own. Nothing links these clips but their common start, so they stay together only
 * through the shared times kClash and kLength.
 */
#include "content/figure/basic_clips.h"
#include "content/scenes.h"
#include "content/ui/widgets.h"
#include "engine/render/camera.h"
#include "game/common/video_loading.h"

namespace content {

namespace {

// Both the length of the clips and the playing time given to the VideoPlayer.
constexpr float kLength = 3;
constexpr float kFloor = -290;
// Moves the blow, the end of the run, the rays, the spark and the clash sound together. It has to
// stay between the wind-up at 0.82 and the end of the held blow at 1.12, or the keys fall out of
// order.
constexpr float kClash = 0.95f;

// Runs in from `from`, lands a blow in the middle, and is thrown back to cheer beside the logo.
void AddContender(Object& film, std::string sheet, float side) {
  // The walk lends its keys and its length. The keys are taken out first, so that the clip can be
  // refilled with two shifted copies; the length must still be the walk's own here and is set to
  // kLength only afterwards. Two cycles of 0.36 end at 0.72, before the wind-up.
  Clip clip = Walk(0.36f);
  const std::vector<PoseKey> strides = std::exchange(clip.poses, {});
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (PoseKey key : strides) {
      key.time += static_cast<float>(cycle) * clip.length;
      clip.poses.push_back(std::move(key));
    }
  }
  const Stance windUp{.lean = -10, .face = face::kTense, .nearArm = {-85, -70}, .farLeg = {50, 0}};
  const Stance blow{.lean = 20,
                    .face = face::kAttack,
                    .nearArm = {92, 92, 1.5f},
                    .farArm = {-30, 30},
                    .nearLeg = {-45, -40},
                    .farLeg = {45, 0}};
  clip.poses.insert(clip.poses.end(), {{0.82f, windUp}, {kClash, blow, Ease::In}, {1.12f, blow}});
  // The temporary clip from Taunt() lives for the whole inner loop, since the loop's reference to
  // its poses extends it. The first taunt starts just before the figure comes to rest at 1.5.
  for (float start : {1.45f, 2.35f}) {
    for (PoseKey key : Taunt().poses) {
      key.time += start;
      clip.poses.push_back(std::move(key));
    }
  }
  clip.name = "judul";
  clip.length = kLength;
  clip.loop = false;
  // For side -1 the figure runs from x -800 to -140, stays there while the blow is held, and
  // slides back to -470.
  clip.tracks = {{.object = Track::kSelf,
                  .keys = {{0, {side * 800, 0}},
                           {kClash, {side * 140, 0}},
                           {1.12f, {side * 140, 0}},
                           {.time = 1.5f, .at = {side * 470, 0}, .ease = Ease::Out}}}};

  Object& figure = film.AddChild("figur", {0, kFloor});
  // Figures are drawn facing right, so the one that comes from the right is mirrored to face the
  // middle.
  figure.mirrored = side > 0;
  AddFigure(figure, std::move(sheet), 1);
  figure.Add<Animator>(std::move(clip));
}

void BuildFilm(Object& film) {
  // The rays start invisible at the clash, are full by 1.3 and then only turn, to 45 degrees at
  // the end.
  const Track rays{.sprite = "effects/rays",
                   .unit = 2,
                   .keys = {{kClash, {0, 60}, 0, {0.7f, 0.7f}, 0},
                            {1.3f, {0, 60}, 8, {1.4f, 1.4f}},
                            {kLength, {0, 60}, 45, {1.4f, 1.4f}}}};
  film.AddChild("sinar").Add<Animator>(Clip{.name = "sinar", .length = kLength, .tracks = {rays}});
  // A place counts downwards and the film's positions upwards, so kFloor changes its sign: 290 -
  // 24 = 266.
  AddPlate(film, "tanah", {kBottom, {0, -kFloor - 24}, {16, 0}, {1, 1}}, Flat(kWood.flat, 1));
  AddContender(film, FighterSheet(0), -1);
  AddContender(film, "villains/borvik", 1);

  const Track spark{.sprite = "effects/spark-big",
                    .keys = {{kClash, {0, -150}}, {1.25f, {0, -150}, 25, {2, 2}, 0, Ease::In}}};
  // The logo appears once the blow is over, springs up to full size by 1.45, and then drifts 10
  // units until the end.
  const Track logo{.sprite = "lobby/logo",
                   .keys = {{1.1f, {0, -120}, -12, {0.4f, 0.4f}, 0},
                            {1.45f, {0, 90}, 0, {1, 1}, 1, Ease::Overshoot},
                            {kLength, {0, 100}}}};
  film.AddChild("logo").Add<Animator>(Clip{.name = "logo",
                                           .length = kLength,
                                           .tracks = {spark, logo},
                                           .cues = {{0, "sfx/title"}, {kClash, "sfx/clash"}}});
}

}  // namespace

void BuildLoading(Scene& scene) {
  scene.Add("Kamera").Add<Camera>().background = kOrange.flat;
  Object& root = scene.Add("VideoLoading");
  root.game().speaker().PlayMusic("");
  Object& screen = AddCanvas(root, "videoPlayer");
  root.Add<VideoLoading>().videoPlayer =
      screen.Add<VideoPlayer>(Template{"film", BuildFilm}, kLength);
}

}  // namespace content
