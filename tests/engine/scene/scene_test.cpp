/*
 * Pins down when components are created, started, updated and destroyed, and how routines, pauses
 * and scene loads fit into the frames. Witnesses and routines append lines to a shared journal;
 * tests run a counted number of frames and compare it. Take empties the journal, so the next check
 * sees only what is new.
 */
#include <gmock/gmock.h>

#include "engine/scene/signal.h"
#include "support/bare_game.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

struct Witness : Component {
  Witness(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
  void OnCreate() override { journal.push_back(name + " created"); }
  void OnStart() override { journal.push_back(name + " started"); }
  void OnFrame(float) override { journal.push_back(name + " updated"); }

  Journal& journal;
  std::string name;
};

class SceneTest : public support::BareGame {
 protected:
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;
  Component& owner = scene.Add("owner").Add<Component>();
};

TEST_F(SceneTest, ATemplateIsCreatedWholeAndStartsAfterItsSpawnerHasSetItsFields) {
  const Template pair{
      "pair", [&](Object& root) {
        root.Add<Witness>(journal, "a");
        root.Spawn({"inner", [&](Object& inner) { inner.Add<Witness>(journal, "b"); }});
        journal.push_back("built");
      }};
  Object& copy = scene.Spawn(pair);
  // Creation waits for the outermost builder to finish, which is why "built" comes first even
  // though the inner object was spawned before it.
  EXPECT_THAT(Take(), ElementsAre("built", "a created", "b created"));

  // Starting waits for the next frame, so fields set here are seen by OnStart.
  copy.Get<Witness>().name = "renamed";
  copy.FindChild("inner")->SetActive(false);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("renamed started", "renamed updated"));
  copy.FindChild("inner")->SetActive(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("b started", "renamed updated", "b updated"));
}

TEST_F(SceneTest, WhatIsDestroyedVanishesAtOnceFromReferencesSearchesInstancesAndSignals) {
  Object& parent = scene.Add("parent");
  Object& child = parent.AddChild("child");
  child.SetTag("Enemy");
  const Ref witness = child.Add<Witness>(journal, "w");
  Signal<> signal;
  signal.Connect(*witness, [&] { journal.push_back("heard"); });
  EXPECT_TRUE(scene.ClaimInstance(*witness));
  Frames(1);
  Take();

  parent.Destroy();
  signal.Emit();
  EXPECT_FALSE(witness);
  EXPECT_EQ(scene.FindTagged("Enemy"), nullptr);
  EXPECT_EQ(scene.Find("child"), nullptr);
  EXPECT_EQ(scene.Instance<Witness>(), nullptr);
  Frames(2);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneTest, ALoadWaitsForTheFrameToEndKeepsKeptObjectsAndUnpauses) {
  game.AddScene("next", [](Scene& next) { next.Add("new"); });
  scene.Add("kept").KeepAcrossScenes();
  game.clock().timeScale = 0;
  game.LoadScene("next");
  EXPECT_TRUE(scene.Find("owner"));
  Frames(1);
  EXPECT_FALSE(scene.Find("owner"));
  EXPECT_TRUE(scene.Find("kept") && scene.Find("new"));
  // The load itself sets the time scale back to 1, so a paused game does not enter the next scene
  // frozen.
  EXPECT_EQ(game.clock().timeScale, 1);
}

TEST_F(SceneTest, FacingLeftMirrorsChildren) {
  Object& fighter = scene.Add("fighter", {10, 0});
  Object& muzzle = fighter.AddChild("muzzle", {3, 1});
  muzzle.angle = 30;
  fighter.mirrored = true;
  // The child's offset of 3 is flipped: 10 - 3 = 7. Its angle of 30 likewise becomes 180 - 30 =
  // 150 in the world.
  EXPECT_EQ(muzzle.Position(), (Vec2{7, 1}));
  const Object& bullet = scene.Spawn({"bullet", [](Object&) {}}, muzzle.WorldPlacement());
  EXPECT_NEAR(AngleOf(bullet.Right()), 150, 0.01);
}

Routine Tick(int& count, double interval) {
  for (;; ++count) co_await Seconds(interval);
}

TEST_F(SceneTest, WaitsNeverDriftAndOnlyRealTimeRunsWhilePaused) {
  int tenths = 0;
  // 0.1f is slightly more than a tenth, so a thousand waits come to slightly over 100 seconds, yet
  // the last must end on frame 6000, at 60 frames a second.
  owner.Run(Tick(tenths, 0.1f));
  Frames(5999);
  EXPECT_EQ(tenths, 999);
  Frames(1);
  EXPECT_EQ(tenths, 1000);

  bool rang = false;
  // The flag is a parameter, not a capture, because a coroutine keeps its parameters in its own
  // frame while captures stay in the lambda object.
  const auto alarm = [](bool& flag) -> Routine {
    co_await RealSeconds(1);
    flag = true;
  };
  game.clock().timeScale = 0;
  owner.Run(alarm(rang));
  Frames(60);
  EXPECT_TRUE(rang);
  EXPECT_EQ(tenths, 1000);
}

Routine Inner(Journal& journal) {
  journal.push_back("inner");
  co_await NextFrame();
}

Routine Outer(Journal& journal, Object* doomed) {
  co_await Inner(journal);
  if (doomed) doomed->Destroy();
  journal.push_back("outer");
  co_await NextFrame();
  journal.push_back("end");
}

TEST_F(SceneTest, ARoutineRunsAtOnceWaitsForOthersAndEndsWithItsHandleOrItsObject) {
  owner.Run(Outer(journal, nullptr));
  EXPECT_THAT(Take(), ElementsAre("inner"));
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("outer", "end"));

  // Stopping the outer routine also ends the inner one it is waiting for, so neither goes on.
  owner.Run(Outer(journal, nullptr)).Stop();
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("inner"));

  // Destroying its own object does not cut a routine off midway: it runs on to its next wait, so
  // "outer" is written but "end" is not.
  owner.Run(Outer(journal, &owner.object()));
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("inner", "outer"));
}

}  // namespace
