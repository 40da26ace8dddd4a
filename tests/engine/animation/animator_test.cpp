/*
 * Plays a small set of ranked states on a figure and checks which clip wins and when its tracks
 * switch the fist on. Triggers and flags are set between frames, and their effect is read from the
 * current clip and the fist after the frames have run.
 */
#include "engine/animation/animator.h"

#include "support/bare_game.h"

namespace {

using namespace engine;
using Entry = AnimatorState::Entry;

class AnimatorTest : public support::BareGame {
 protected:
  static std::vector<AnimatorState> States() {
    const Track blow{.object = "fist", .keys = {{0.2f, {3, 0}}, {0.24f, {3, 0}}}};
    return {
        {{.name = "walk", .loop = true}, "walk", Entry::Flag, 1},
        {{.name = "punch", .length = 0.5f, .tracks = {blow}}, "punch", Entry::Trigger, 2, 0.6f},
        {{.name = "flinch", .length = 0.5f}, "flinch", Entry::Trigger, 2},
        {{.name = "skill", .length = 0.5f}, "skill", Entry::Trigger, 3},
        {{.name = "dead"}, "dead", Entry::Flag, 9},
    };
  }

  AnimatorTest() { fist.SetActive(false); }

  Object& figure = scene.Add("figure");
  Object& fist = figure.AddChild("fist");
  Animator& anim = figure.Add<Animator>(Clip{.name = "idle", .loop = true}, States());
};

TEST_F(AnimatorTest, AClipSwitchesItsObjectOnForItsSpanAndOffWhenInterrupted) {
  anim.SetTrigger("punch");
  // At 60 frames a second, 10 frames reach 0.17 s, before the blow's first key at 0.2, and 14
  // reach 0.23, before its last at 0.24.
  Frames(10);
  EXPECT_FALSE(fist.IsActive());
  Frames(4);
  EXPECT_TRUE(fist.IsActive());
  EXPECT_EQ(fist.Position(), (Vec2{3, 0}));
  anim.SetTrigger("flinch");
  Frames(1);
  EXPECT_EQ(anim.clip().name, "flinch");
  EXPECT_FALSE(fist.IsActive());
}

TEST_F(AnimatorTest, ASlowMachineSkipsNoBlow) {
  anim.SetTrigger("punch");
  bool shown = false;
  for (int i = 0; i < 8; ++i) {
    // Frames end at 0.18 and 0.27 s, so none falls within the blow's span.
    game.Frame(0.09);
    shown |= fist.IsActive();
  }
  EXPECT_TRUE(shown);
  EXPECT_FALSE(fist.IsActive());
}

TEST_F(AnimatorTest, ALesserTriggerWaitsOnlyAsLongAsItsPatience) {
  anim.SetBool("walk", true);
  anim.SetTrigger("skill");
  Frames(2);
  anim.SetTrigger("punch");
  anim.SetTrigger("flinch");
  Frames(20);
  EXPECT_EQ(anim.clip().name, "skill");
  // The skill ends after some 30 frames; punch has then waited about 0.47 s of its 0.6.
  Frames(15);
  EXPECT_EQ(anim.clip().name, "punch");

  anim.SetBool("dead", true);
  anim.SetTrigger("punch");
  // Two seconds outlast the patience of punch, so walk follows, its flag still being set.
  Frames(120);
  EXPECT_EQ(anim.clip().name, "dead");
  anim.SetBool("dead", false);
  Frames(1);
  EXPECT_EQ(anim.clip().name, "walk");
}

}  // namespace
