/*
 * Checks scene changes and the helpers around them: the transition between scenes, saved
 * rectangles, a dictionary stored as two lists, sprites released when a load starts, and animator
 * parameters set by wired events. The transition is reached through its single instance and takes
 * several frames, so its test runs the loop until the target scene is active. The other tests
 * build their objects from short yaml scenes and mostly check the result at once.
 */
#include "core/scene/SceneTransition.h"

#include "core/scene/AssetMaster.h"
#include "core/scene/RectsPositionSaver.h"
#include "core/scene/SerializedDictionary.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "support/EngineTest.h"

using testing::HasSubstr;
using Transition = VelmoCore::Utils::SceneTransition::SceneTransition;

namespace {

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, ATransitionShowsItsSceneAndRefusesASecondLoadOrAnUnknownName) {
  LoadScene("Shore");
  Transition::Instance()->LoadScene("Atlantis", 0);
  EXPECT_THAT(LogText(), HasSubstr("Scene with name: Atlantis not found in Build Settings"));

  // The tap already starts a load, which is why the request after it is refused. The arrival at
  // Island below is therefore the work of the tap.
  Tap(Screen::Size() / 2);
  Transition::Instance()->LoadScene("Island", 0);
  EXPECT_THAT(LogText(), HasSubstr("Scene load already in progress. Will not load."));
  bool pictureShown = false;
  // The picture's state is sampled inside the event, because by the end of the load the transition
  // scene is gone.
  Transition::Instance()->SceneLoadDone90.Add(this,
                                              [&] { pictureShown = Get("Picture").IsActive(); });
  RunUntil([] { return Scenes::Active().Name() == "Island"; });
  // Island becomes active before the check that the other two scenes are gone, so one more frame
  // lets the change finish.
  Step();
  EXPECT_TRUE(pictureShown);
  EXPECT_FALSE(Scenes::Find("TransitionScene") || Scenes::Find("Shore"));

  // The previous scene is Shore, although TransitionScene was loaded in between.
  Transition::Instance()->LoadPreviousScene();
  RunUntil([] { return Scenes::Active().Name() == "Shore"; });
}

TEST_F(SceneHelpersTest, SavedRectanglesComeBackAndDestroyedOnesAreSkipped) {
  LoadYaml(
      "[{name: A, components: [RectTransform: {position: [5, 6], size: 40}]}, {name: B, "
      "components: [RectTransform]}]");
  VelmoCore::Utils::RectSaver::RectsPositionSaver saver;
  saver.SaveProperties();
  auto& rect = Get<RectTransform>("A");
  rect.SetPivot({0, 0});
  rect.SetOffsets({1, 1}, {9, 9});
  // B is destroyed after its rectangle was saved, so the revert meets an entry whose object is
  // gone and still has to restore A.
  Get("B").DestroyNow();
  Await(saver.RevertRects());
  // With the pivot back in the middle, the lower corner is the position less half the size: 5 - 20
  // = -15 and 6 - 20 = -14.
  EXPECT_EQ(rect.OffsetMin(), Vec2(-15, -14));
  EXPECT_EQ(rect.SizeDelta(), Vec2(40));
}

TEST(SerializedDictionaryTest, SurvivesStoringAndRefusesBrokenLists) {
  using Ages = VelmoCore::Utils::SerializedDictionary<std::string, int>;
  Ages ages{{{"a", 1}, {"b", 2}}};
  EXPECT_EQ(FromJson<Ages>(ToJson(ages)), ages);
  // The first text repeats a key, the second has two keys for one value. Both must fail as a whole
  // instead of giving a partly filled dictionary.
  for (const char* broken : {"{keys: [a, a], values: [1, 2]}", "{keys: [a, b], values: [1]}"}) {
    EXPECT_THROW(FromJson<Ages>(Json::ParseYaml(broken)), DecodeError) << broken;
  }
}

TEST_F(SceneHelpersTest, TheAssetMasterLetsGoOfItsSpritesWhenALoadStarts) {
  UseBuiltContent();
  LoadYaml("[{name: Master, components: [AssetMaster]}]");
  // The null entry must not stop the release, and the same list is also placed inside the list of
  // lists, so both holders have to be emptied.
  AssetMaster::HandleTextures = {Assets::Load<Sprite>("scenery/day-sky"), nullptr};
  AssetMaster::HandleSprites = {AssetMaster::HandleTextures};
  // Only the signal is sent and no scene is loaded, so the release has to come from the
  // component's own listener.
  Signals::Get<AnySceneLoadStartedSignal>().Dispatch();
  EXPECT_THAT(LogText(), HasSubstr("day-sky"));
  EXPECT_TRUE(AssetMaster::HandleTextures.empty() && AssetMaster::HandleSprites.empty());
}

TEST_F(SceneHelpersTest, TheMediatorSetsAnAnimatorsParametersFromWiredEvents) {
  // A wired call carries one argument. SetBool and SetTrigger use it as the parameter's name,
  // while SetInteger and SetFloat use it as the value and take the name from the mediator's
  // fields.
  LoadYaml(R"(
    - name: Hero
      components:
        - Animator:
            machine: {parameters: {Up: bool, Go: trigger, Hat: int, Pace: float}, states: {Idle: {}}}
        - AnimatorEventsMediator:
            {animator: /Hero, integerParameterName: Hat, floatParameterName: Pace}
        - Button:
            Clicked:
              - {call: AnimatorEventsMediator.SetBool, with: Up}
              - {call: AnimatorEventsMediator.SetTrigger, with: Go}
              - {call: AnimatorEventsMediator.SetInteger, with: 2}
              - {call: AnimatorEventsMediator.SetFloat, with: 3})");
  Get<Button>("Hero").Click();
  // GetFloat reads parameters of every kind used here; a true bool and a set trigger both read as
  // 1.
  for (auto [name, value] : {std::pair("Up", 1), {"Go", 1}, {"Hat", 2}, {"Pace", 3}}) {
    EXPECT_EQ(Get<Animator>("Hero").GetFloat(name), value) << name;
  }
}

}  // namespace
