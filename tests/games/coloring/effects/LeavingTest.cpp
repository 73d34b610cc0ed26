/*
 * Checks that killing tweens, for one object or for all of them, leaves objects where they were at
 * that moment, and that releasing an invalid handle does nothing.
 */
#include "games/coloring/effects/Leaving.h"

#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class LeavingTest : public EngineTest {
 protected:
  LeavingTest() { LoadYaml("[{name: Screen, components: [TweenKiller]}, {name: A}, {name: B}]"); }
};

TEST_F(LeavingTest, TweensStopWhereTheyAreForOneObjectOrForAll) {
  auto& killer = Get<TweenKiller>("Screen");
  Ref<SceneObject> a = &Get("A"), b = &Get("B");
  Tweens::Move(a, {10, 0, 0}, 1);
  Tweens::Move(b, {10, 0, 0}, 1);
  RunFor(0.5f);
  killer.TransformKillTween(a);
  RunFor(0.2f);
  float aStopped = a->Position().x, bGoing = b->Position().x;
  EXPECT_GT(aStopped, 0);
  EXPECT_LT(aStopped, 10);
  // Both tweens are alike, so B can be ahead only because A's was stopped and its own was not.
  EXPECT_GT(bGoing, aStopped);

  killer.KillAllTween();
  // A full second outlasts what was left of B's tween.
  RunFor(1);
  EXPECT_EQ(a->Position().x, aStopped);
  EXPECT_EQ(b->Position().x, bGoing);

  // A handle that was never started, or has been let go, is left alone.
  Delivery::InstanceHandle never;
  ContentExtensions::ReleaseIfValid(never);
  EXPECT_FALSE(never.IsValid());
}

}  // namespace
