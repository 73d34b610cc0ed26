/*
 * Checks the trails that fingers draw, from the press through the pool that lends an effect to its
 * return after the finger lifts. The saved mode decides which effect the pool copies, and a filter
 * decides whether presses and lifts count. The tests look at how many fingers are followed, how
 * many effects lie idle, and which copies exist under the trails' object. An effect outlives its
 * finger by a short delay, so most checks come after running the clock past it.
 */
#include "games/coloring/effects/Trails.h"

#include "core/storage/AutoPrefs.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

// Fingers come down on an area whose proxy tells the trails. The transferer leaves screen places
// as they are, so a trail stands where its finger is.
class TrailsTest : public EngineTest {
 protected:
  TrailsTest() {
    // A mode is a place in gameStrategyPatterns, whose identifiers are looked up in
    // particleStrategies. Mode 0 has 5 and gives Stars. Mode 1 has 6 and 7, and sharing 7 alone is
    // enough for Dots. Mode 2 has 8, which no strategy lists, so the default, Plain, is used.
    LoadYaml(R"(
- {name: Prefs, components: [AutoPrefsProxy: {password: p, salt: s}]}
- {name: Camera, position: [0, 0, -10], components: [Camera, ColliderRaycaster, EventSystem]}
- name: Area
  components:
    - BoxCollider: {size: [40, 40]}
    - PointerUpDownProxy:
        pointerDown: [{target: /Trails, call: ParticlesEventDataDispatcher.DispatchAddEventDataSignal}]
        pointerUp: [{target: /Trails, call: ParticlesEventDataDispatcher.DispatchRemoveEventDataSignal}]
- name: Trails
  components:
    - DefaultFilter: {permissionState: true}
    - DefaultVector2Transferer
    - ParticlesEventDataDispatcher
    - ParticleProvider:
        particleChooserData:
          type: ParticleChooserData
          defaultParticle: /Plain
          coloringStrategyCollection:
            type: ColoringStrategyCollection
            gameStrategyPatterns:
              - {exerciseStrategyIdentifier: {selectedIdentifiers: [5]}, exerciseStrategy: {type: ExerciseCharactersStrategy}}
              - {exerciseStrategyIdentifier: {selectedIdentifiers: [6, 7]}, exerciseStrategy: {type: ExerciseCharactersStrategy}}
              - {exerciseStrategyIdentifier: {selectedIdentifiers: [8]}, exerciseStrategy: {type: ExerciseCharactersStrategy}}
          particleStrategies:
            - {identifiersData: {selectedIdentifiers: [5]}, particleSceneObject: /Stars}
            - {identifiersData: {selectedIdentifiers: [7]}, particleSceneObject: /Dots}
    - MultiDragParticlesConfigurator: {pool: ., withTap: true, valueTransferer: ., filterBehaviour: .}
- {name: Plain, position: [0, -500], components: &effect [ParticleSystem: {emitting: false, rateOverDistance: 2}, PositionSetter, EmissionConfigurator: {positionSetter: ., currentParticle: .}]}
- {name: Stars, position: [0, -500], components: *effect}
- {name: Dots, position: [0, -500], components: *effect}
)");
    Choose(0);
  }

  static void Choose(int mode) {
    // Only the stored value changes here; the pool is not told and has to find the new mode when
    // the next trail begins.
    AutoPrefsProxy::Instance->SavePrefData("selected_id_strategy", mode);
  }
  static MultiDragParticlesConfigurator& Trails() {
    return Get<MultiDragParticlesConfigurator>("Trails");
  }
  static ParticleProvider& Pool() { return Get<ParticleProvider>("Trails"); }
  // The effects that the pool has made, by name, emitting or not.
  static std::vector<std::string> Made() {
    std::vector<std::string> made;
    // In the scene Trails has no children of its own, so those found here are copies made by the
    // pool, in the order they were added, and each has a particle system.
    for (const SceneObject& child : Get("Trails").Children()) {
      made.push_back(child.Name() + (child.GetComponent<ParticleSystem>()->emitting ? " on" : ""));
    }
    return made;
  }
};

TEST_F(TrailsTest, EachFingerDrawsItsOwnTrailUntilAMomentAfterItLifts) {
  Press({100, 100}, 1);
  Press({300, 100}, 2);
  EXPECT_EQ(Trails().FollowedCount(), 2);
  EXPECT_THAT(Made(), testing::ElementsAre("Stars(Clone) on", "Stars(Clone) on"));

  MoveFinger({150, 200}, 1);
  // Calling the update directly moves the trails at once, without running a frame.
  Trails().UpdateParticlesPosition();
  EXPECT_EQ(Vec2(Get("Trails").Children()[0].Position()), Vec2(150, 200));
  EXPECT_EQ(Vec2(Get("Trails").Children()[1].Position()), Vec2(300, 100));

  Release({150, 200}, 1);
  Release({300, 100}, 2);
  // The two runs bracket the delay: a trail still emits 0.05 seconds after the lift and has
  // stopped by 0.15.
  RunFor(0.05f);
  EXPECT_THAT(Made(), testing::ElementsAre("Stars(Clone) on", "Stars(Clone) on"));
  RunFor(0.1f);
  EXPECT_EQ(Trails().FollowedCount(), 0);
  EXPECT_EQ(Pool().IdleCount(), 2);
  EXPECT_THAT(Made(), testing::ElementsAre("Stars(Clone)", "Stars(Clone)"));

  // The pool grows only to the most fingers at once.
  for (int round = 0; round < 3; ++round) {
    Press({100, 100}, 1);
    Press({300, 100}, 2);
    Release({100, 100}, 1);
    Release({300, 100}, 2);
    RunFor(0.2f);
  }
  // Eight presses in all have needed only two effects, since each round takes back the idle ones.
  EXPECT_EQ(Made().size(), 2u);
}

TEST_F(TrailsTest, TheNextTrailAfterAChangeOfModeIsTheNewModes) {
  Press({100, 100}, 1);
  Choose(1);
  Press({200, 100}, 2);
  Release({100, 100}, 1);
  Release({200, 100}, 2);
  RunFor(0.2f);
  // The new mode's pool keeps the old mode's trail that was out at the change.
  EXPECT_THAT(Made(), testing::ElementsAre("Stars(Clone)", "Dots(Clone)"));

  Choose(2);
  Press({100, 100}, 1);
  // After a step the idle Stars and Dots are gone as well, so the change of mode cleared the old
  // pool.
  Step();
  EXPECT_THAT(Made(), testing::ElementsAre("Plain(Clone) on"));
}

TEST_F(TrailsTest, AClosedFilterStartsAndEndsNoTrailButAResetStillClearsThem) {
  Press({100, 100}, 1);
  Get<kit::DefaultFilter>("Trails").SetState(false);
  Press({200, 100}, 2);
  Release({100, 100}, 1);
  RunFor(0.2f);
  // The second finger was never added, and the first one's lift went unheard, so its trail is
  // still followed well after the delay.
  EXPECT_EQ(Trails().FollowedCount(), 1);
  Trails().ResetToDefault();
  // The reset does not ask the filter and does not wait for the delay; the effect goes back to the
  // pool at once.
  EXPECT_EQ(Trails().FollowedCount(), 0);
  EXPECT_THAT(Made(), testing::ElementsAre("Stars(Clone)"));
}

TEST_F(TrailsTest, AFingerBackDuringTheDelayKeepsItsTrailUntilTheDelayEnds) {
  Press({100, 100}, 1);
  Release({100, 100}, 1);
  Press({120, 100}, 1);
  // The returning finger is still followed, so it takes no second effect.
  EXPECT_EQ(Made().size(), 1u);
  RunFor(0.15f);
  // The new press does not cancel the delay begun by the lift, so the trail ends though the finger
  // is down.
  EXPECT_EQ(Trails().FollowedCount(), 0);
  EXPECT_THAT(Made(), testing::ElementsAre("Stars(Clone)"));
}

}  // namespace
