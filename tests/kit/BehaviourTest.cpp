/*
 * Drives the kit's behaviours through small scenes written as text and checks what they report and
 * where they leave their object. A test loads the object "It" with the components under test,
 * wires their events to a notebook in the scene data, calls the components through their
 * interfaces, and lets game time run. The notebook's list then shows which events came, in what
 * order and often at what time. That list is shared by every notebook and outlives a scene, so
 * loading a scene empties it.
 */
#include "engine/render/view/Camera.h"
#include "kit/actions/Actions.h"
#include "kit/common/Swipes.h"
#include "kit/events/PhysicsHelpers.h"
#include "kit/events/PointerGates.h"
#include "kit/rendering/Colors.h"
#include "kit/rendering/SortingChanger.h"
#include "kit/tasks/TaskGlue.h"
#include "kit/transform/Clampers.h"
#include "kit/transform/Jumpers.h"
#include "kit/transform/Movers.h"
#include "kit/transform/Placement.h"
#include "kit/transform/Scaling.h"
#include "kit/transform/Scrolling.h"
#include "kit/utils/Randomizers.h"
#include "kit/utils/ScreenSpace.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

// Writes down the calls that scene data sends it, and stands in for a game's task handler.
class Notebook : public Component, public tasks::ITaskHandler {
 public:
  // Static, so notebooks on different objects write into one list and their notes keep the order
  // in which they came.
  static inline std::vector<std::string> notes;

  void Note(const std::string& text) { notes.push_back(text); }
  // One decimal hides a delay of a frame or so: an event at 2.02 s is noted as "2.0".
  void NoteTime() { Note(fmt::format("{:.1f}", Time::Now() - _start)); }
  void NotePoint(Vec2 point) { Note(fmt::format("{:g} {:g}", point.x, point.y)); }
  void Initialize() override { Note("initialized"); }

 private:
  // Times count from the notebook's first frame, not from the loading of the scene.
  void OnFirstFrame() override { _start = Time::Now(); }

  double _start = 0;

  // The operations named here are the ones that scene data reaches with "call:".
  ENGINE_COMPONENT(Notebook, Component, Operations(Note, NoteTime, NotePoint));
};

namespace {

class BehaviourTest : public EngineTest {
 protected:
  // One object, "It", with these components and a notebook, before a camera.
  void Load(std::string_view components, std::string_view moreObjects = "") {
    // Tests that load a scene for each of their cases rely on this: every case starts with no
    // notes.
    notes.clear();
    // The components land inside a bracketed list, so they are given separated by commas; further
    // objects are list entries of their own, each starting with "- ". Doubled braces are literal
    // ones to fmt.
    LoadYaml(
        fmt::format("- {{name: Camera, position: [0, 0, -10], components: [Camera]}}\n"
                    "- {{name: It, components: [Notebook, {}]}}\n{}",
                    components, moreObjects));
  }
  // T may be an interface, such as kit::IAction, so a test can drive a component without naming
  // its class.
  template <class T>
  static T& It() {
    return Get<T>("It");
  }

  std::vector<std::string>& notes = Notebook::notes;
};

TEST_F(BehaviourTest, ATimeFilterPassesOneRequestInEachWait) {
  Load("ByTimeRestriction, PermittedAction: {permittedEvent: [call: NoteTime]}");
  // The requests come at 10.0, 10.2, 10.5, 10.6 and 10.7 s. A refused request does not start the
  // wait afresh, or the one at 10.6, just 0.1 s after a refusal, would be refused too.
  for (float wait : {10.f, 0.2f, 0.3f, 0.1f, 0.1f}) {
    RunFor(wait);
    It<kit::IAction>().DoAction();
  }
  EXPECT_THAT(notes, ElementsAre("10.0", "10.6"));
}

TEST_F(BehaviourTest, FiltersAnswerAtTheirEdges) {
  Load("RandomFilter, OutOfCameraBoundsFilter",
       "- {name: Closed, components: [DefaultFilter: {permissionState: false}]}\n"
       "- {name: Timed, components: [ByTimeRestriction]}\n"
       "- {name: Both, components: [MultiFilter: {filters: [/Closed, /Timed]}]}\n"
       "- {name: Neither, components: [MultiFilter: {filters: []}]}");
  auto& random = It<kit::RandomFilter>();
  // Counts how many of 2000 draws pass at this chance.
  auto passes = [&](int chance) {
    random.SetChance(chance);
    int passed = 0;
    for (int draw = 0; draw < 2000; ++draw) passed += random.IsPermitted();
    return passed;
  };
  // A draw passes when it is below the chance, and the lowest draw is 1: a chance of 1 passes
  // nothing and 101 passes everything. At 100 about 20 of the 2000 draws are refused, so the
  // bounds below leave wide room for luck.
  EXPECT_EQ(passes(1), 0);
  EXPECT_EQ(passes(101), 2000);
  // Only the draw of 100 is refused.
  EXPECT_THAT(passes(100), testing::AllOf(testing::Gt(1940), testing::Lt(2000)));

  // A circle that touches the visible area is still in sight.
  float edge = kit::ScreenBounds::GetScreenBounds().max.x;
  // The circle has a radius of 1: with its centre one unit beyond the edge it still touches, and
  // 0.01 further it is out.
  for (auto [x, inSight] : {std::pair{edge + 1, true}, {edge + 1.01f, false}}) {
    Get("It").SetPosition({x, 0, 0});
    EXPECT_EQ(It<kit::OutOfCameraBoundsFilter>().IsPermitted(), inSight) << x;
  }

  // Longer than the time restriction's wait, so Timed is ready to pass when it is asked.
  RunFor(1);
  // With no filters there is nothing to refuse, so the answer is yes.
  EXPECT_TRUE(Get<CommonBehaviours::MultiFilter>("Neither").IsPermitted());
  EXPECT_FALSE(Get<CommonBehaviours::MultiFilter>("Both").IsPermitted());
  // The refusal came first, so the time restriction was not asked and keeps its pass.
  EXPECT_TRUE(Get<kit::ByTimeRestriction>("Timed").IsPermitted());
}

TEST_F(BehaviourTest, ADelayRestartsAndALoopEndsOneActionAfterItIsDisabled) {
  Load(R"(SimpleAction: {actionInvoked: [call: NoteTime]},
          DelayedAction: {action: ., actionData: {duration: 1}},
          LoopedAction: {action: ., actionData: {duration: 0.5}})");
  auto& delayed = It<kit::DelayedAction>();
  delayed.BeginAction();
  RunFor(0.3f);
  // Restarted at 0.3 s, the delay of 1 s ends at 1.3 instead of 1.0.
  delayed.RestartIfIsActive();
  RunFor(1.7f);
  // At 2.0 s the delay has already run out, so this restart does nothing; otherwise there would be
  // a note at 3.0 from it as well as from the loop.
  delayed.RestartIfIsActive();
  It<kit::LoopedAction>().BeginAction();
  RunFor(0.7f);
  // Disabled at 2.7 s, between the loop's notes at 2.5 and 3.0. The round under way still ends in
  // its action, and the 2 s that follow bring no other.
  It<kit::LoopedAction>().SetEnabled(false);
  RunFor(2);
  EXPECT_THAT(notes, ElementsAre("1.3", "2.5", "3.0"));
}

TEST_F(BehaviourTest, SwipesHaveADirectionAndThoseFromEmptySpaceNoObject) {
  Load(R"(BoxCollider, ScreenToWorldPointTransferer,
          SwipeFilterByDuration: {swipeData: {maxSwipeDuration: 0.5}},
          SwipeDetector: {filter: ., swiped: [call: DefineSwipeDirection]},
          SwipeObjectDetector: {filter: ., screenToWorld: ., swiped: [{call: Note, with: object}]},
          SwipeDirectionDefiner: {swipeDirectionDefined: [call: OnSwiped]},
          SwipeEventInvoker: {swipedRight: [{call: Note, with: right}], swipedDown: [{call: Note, with: down}]})");
  // Gives the same swipe to both detectors on It: one reports the direction, the other the object
  // under the finger.
  auto swipe = [&](Vec2 from, Vec2 by, float seconds) {
    auto detectors = Get("It").GetComponents<kit::ISwipeBehaviour>();
    for (const auto& detector : detectors) detector->BeginSwipe(from);
    RunFor(seconds);
    for (const auto& detector : detectors) detector->EndSwipe(from + by);
  };
  Vec2 center = Vec2(Screen::Size()) / 2.f;
  // The longer axis decides: 4 across against 3 down is "right". The swipe starts on It's collider
  // in the middle of the screen, so the object is noted too.
  swipe(center, {4, -3}, 0.1f);
  // Equal lengths count as vertical, hence "down". Nothing lies in the corner, so no object is
  // noted.
  swipe({5, 5}, {3, -3}, 0.1f);
  // Lasts 0.6 s, over the filter's limit of 0.5, so neither detector reports it.
  swipe(center, {4, -3}, 0.6f);
  EXPECT_THAT(notes, ElementsAre("right", "object", "down"));
}

TEST_F(BehaviourTest, EachFingerThatComesDownAnywhereIsToldOnce) {
  Load("AnyTouchProxy: {touchBegan: [{call: Note, with: down}]}");
  // Away from every object, held and moved, then a second finger beside it.
  Press({10, 10});
  RunFor(0.2f);
  // Neither the move nor the releases further down may add a note.
  MoveFinger({60, 40});
  RunFor(0.2f);
  Press({200, 200}, 1);
  RunFor(0.1f);
  Release({60, 40});
  Release({200, 200}, 1);
  RunFor(0.1f);
  EXPECT_THAT(notes, ElementsAre("down", "down"));
}

TEST_F(BehaviourTest, ATriggerGateJudgesEachColliderByItsTag) {
  Load(
      R"(BoxCollider: {trigger: true}, ColliderTagComparer: {targetTag: Fruit}, CircleRayCastTrigger: {rayCastData: {}},
          TriggerEnterProxy: {entered: [call: Enter]},
          TriggerEnter: {filters: [.], conditionSettingEvent: [call: SetCondition], entered: [{call: Note, with: in}]})",
      "- {name: Apple, tag: Fruit, position: [9, 0], components: [BoxCollider]}\n"
      "- {name: Stone, position: [9, 0], components: [BoxCollider]}");
  // Both visitors start at x = 9, outside It's trigger, and are moved in one after the other, so
  // each makes an entry of its own. The gate hands the entering collider to the tag comparer
  // through SetCondition, and only the Apple has the tag Fruit.
  for (auto name : {"Apple", "Stone"}) {
    Get(name).SetPosition({});
    Step(3);
  }
  EXPECT_THAT(notes, ElementsAre("in"));
  // The tag does not limit the cast: two colliders are found, though only one of the visitors is a
  // Fruit.
  EXPECT_EQ(It<kit::IRayCastTrigger>().RayCastDetect(Get("It")).size(), 2u);
}

TEST_F(BehaviourTest, RandomizersKeepTheirRules) {
  Load("SequencedValueRandomizer, UniqueValueRandomizer, SequencedValueWithShuffleRandomizer");
  // The maximum is exclusive. It is set again on each call, while the randomizer keeps its state
  // between calls.
  auto draw = [](kit::IRandomizer& randomizer, int max, int count) {
    randomizer.SetMax(max);
    std::vector<int> drawn(count);
    for (int& index : drawn) index = randomizer.GetIndex();
    return drawn;
  };
  EXPECT_THAT(draw(It<kit::SequencedValueRandomizer>(), 3, 5), ElementsAre(0, 1, 2, 0, 1));
  // A value never follows itself, so two values must alternate. The first draw is 1, as if 0 had
  // just been drawn.
  EXPECT_THAT(draw(It<kit::UniqueValueRandomizer>(), 2, 4), ElementsAre(1, 0, 1, 0));
  auto many = draw(It<kit::UniqueValueRandomizer>(), 4, 100);
  // No two neighbours are equal; a hundred independent draws from four values would almost surely
  // hold such a pair.
  EXPECT_EQ(std::ranges::adjacent_find(many), many.end());
  auto pass = draw(It<kit::SequencedValueWithShuffleRandomizer>(), 4, 4);
  EXPECT_THAT(pass, testing::UnorderedElementsAre(0, 1, 2, 3));
  // The shuffled order is kept for the next pass, and the smaller maximum of 2 neither shortens
  // nor reshuffles it.
  EXPECT_EQ(draw(It<kit::SequencedValueWithShuffleRandomizer>(), 2, 4), pass);
}

TEST_F(BehaviourTest, AFadeOutDuringAFadeInStartsFromTheCurrentAlpha) {
  Load(R"(CanvasGroup: {alpha: 0}, CanvasAlphaChannelProxy: {canvasGroup: .},
          RendererSmoothFader: {alphaChannel: ., fadeData: {duration: 1, minValue: 0, maxValue: 1},
                                fadedIn: [{call: Note, with: in}], fadedOut: [{call: Note, with: out}]})");
  It<kit::IFadeBehaviour>().FadeIn();
  RunFor(0.3f);
  float reached = It<CanvasGroup>().Alpha();
  It<kit::IFadeBehaviour>().FadeOut();
  Step();
  EXPECT_GT(reached, 0.3f);
  // One step after the turn the alpha is still close to where the fade-in stood, so the fade-out
  // did not first jump to its maximum of 1.
  EXPECT_NEAR(It<CanvasGroup>().Alpha(), reached, 0.03f);
  RunFor(1.1f);
  // The interrupted fade-in never reports its end.
  EXPECT_THAT(notes, ElementsAre("out"));
}

TEST_F(BehaviourTest, ColoursAndOrdersChangeAndComeBack) {
  Load(R"(SpriteRenderer: {order: 5, color: "#ff0000"}, SpriteColorProxy: {sprite: .},
          ColorChanger: {colorizer: ., colorData: {type: RenderingModule.ColorData, color: "#000000"}},
          SpriteRendererSortingSetterProxy: {renderer: .},
          RendererSortingChanger: {renderers: [.], sortingData: {sortingLayerID: Popup, sortingOrder: 2}})");
  auto& sprite = It<SpriteRenderer>();
  It<kit::ColorChanger>().ChangeColor();
  // Adds the data's order to the sprite's own: 5 + 2 = 7.
  It<kit::RendererSortingChanger>().AppendOrderFromData();
  It<kit::RendererSortingChanger>().SetLayer();
  EXPECT_EQ(sprite.GetColor(), Color::Black);
  EXPECT_EQ(sprite.Place(), (SortingPlace{SortingLayer::Popup, 7}));
  // The colour and the sorting are put back by different components, so every resettable one is
  // asked.
  for (const auto& each : Get("It").GetComponents<kit::IResettableBehaviour>())
    each->ResetToDefault();
  EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(sprite.Place(), (SortingPlace{SortingLayer::Default, 5}));
}

TEST_F(BehaviourTest, AJumpsHeightAndTimeGrowWithItsLength) {
  struct Case {
    float length, seconds, height;
  };
  // A jump takes 0.1 s for each unit of length. One of 20 units rises to 10, while one of 2 units
  // stays flat.
  for (auto [length, seconds, height] : {Case{20, 2, 10}, {2, 0.2f, 0}, {0, 0, 0}}) {
    Load("Jumper: {jumpData: {}, jumpCompleted: [call: NoteTime]}");
    It<kit::Jumper>().SetPosition({length, 0});
    RunFor(seconds / 2);
    EXPECT_THAT(Get("It").Position(), IsNear(Vec3(length / 2, height, 0), 0.01f));
    RunFor(seconds);
    // For the jump of no length both runs above last 0 s; this step gives it a frame in which to
    // finish.
    Step();
    EXPECT_THAT(notes, ElementsAre(fmt::format("{:.1f}", seconds)));
  }
}

TEST_F(BehaviourTest, SequencedMoversTakeTheirPointsAsPlacesOrOffsets) {
  // The points are (1, 0) and (0, 2). Taken as places they end at (0, 2), taken as offsets at (1,
  // 0) + (0, 2) = (1, 2). The offset mover adds them even without isRelative, and the rect mover
  // ignores that flag.
  const std::tuple<std::string, bool, Vec3> cases[] = {
      {"SequencedMover", false, {0, 2, 0}},
      {"SequencedMover", true, {1, 2, 0}},
      {"SequencedOffsetMover", false, {1, 2, 0}},
      {"RectTransform, SequencedRectMover", true, {0, 2, 0}}};
  for (const auto& [mover, relative, end] : cases) {
    Load(fmt::format(
        "{}: {{moved: [call: NoteTime], sequenceData: {{vector3values: [[1, 0], [0, 2]], "
        "duration: 1, loopsCount: 2, isRelative: {}}}}}",
        mover, relative));
    It<kit::IMovementBehaviour>().Begin();
    RunFor(2.5f);
    EXPECT_THAT(Get("It").Position(), IsNear(end)) << mover;
    // The duration is that of one loop, so two loops end at 2.0 s. The second does not build on
    // the first, or the offsets would add up to (2, 4).
    EXPECT_THAT(notes, ElementsAre("2.0")) << mover;
    It<kit::IResettableBehaviour>().ResetToDefault();
    EXPECT_THAT(Get("It").Position(), IsNear(Vec3()));
  }
}

// Data may give -1 loops, which go on without end.
TEST_F(BehaviourTest, SequencesOfMinusOneLoopsNeverEnd) {
  const std::string cases[] = {
      "SequencedMover: {moved: [call: NoteTime], sequenceData: {vector3values: [[1, 0], [0, 2]], "
      "duration: 1, loopsCount: -1}}",
      "BounceScaler: {onScaleComplete: [call: NoteTime], scaleData: {scales: [[2, 2], [1, 1]], "
      "duration: 1, loopCount: -1}}"};
  for (const std::string& data : cases) {
    Load(data);
    SceneObject& it = Get("It");
    if (auto mover = it.GetComponent<kit::IMovementBehaviour>()) mover->Begin();
    if (auto scaler = it.GetComponent<kit::ISmoothScalingBehaviour>()) scaler->SetScale();
    // Each case changes either the position or the scale, so their sum shows movement in both.
    auto pose = [&] { return it.LocalPosition() + it.LocalScale(); };
    // Stops halfway through the eleventh loop, so the second look, 0.25 s later, falls within the
    // same loop.
    RunFor(10.5f);
    Vec3 before = pose();
    RunFor(0.25f);
    EXPECT_NE(pose(), before) << data;
    EXPECT_THAT(notes, testing::IsEmpty()) << data;
  }
}

TEST_F(BehaviourTest, AnEndlessMoverWrapsAroundUntilItIsEnded) {
  Load(R"(DirectionMover: {movementData: {}},
          ObjectPositionRepeater: {repeatPositionData: {maxAxisDistance: [10, 0]}, onReplacedEvent: [call: NoteTime]})");
  for (const auto& mover : Get("It").GetComponents<kit::IMovementBehaviour>()) mover->Begin();
  RunFor(3);
  It<kit::DirectionMover>().End();
  RunFor(3);
  // It covers 10 units in 2 s, is put back at -10, and moves 5 more in the third second. After End
  // it stays at -5.
  EXPECT_NEAR(Get("It").Position().x, -5, 0.2f);
  EXPECT_THAT(notes, ElementsAre("2.0"));
}

TEST_F(BehaviourTest, OnlyTheInScreenClamperFollowsTheCamera) {
  // The YAML anchor gives both clampers the same box.
  Load(
      "ScreenPositionClamper: &box {boundSize: {center: 0, size: 2}}, "
      "InScreenBoundsPositionClamper: *box");
  Get("Camera").SetPosition({0, 10, -10});
  // The view reaches 5 units up from its centre and the box 1 unit from its own, so the limit is 5
  // - 1 = 4, or 10 + 4 = 14 when it follows the camera. The z of 7 passes unchanged.
  EXPECT_THAT(It<kit::ScreenPositionClamper>().GetValue({0, 99, 7}), IsNear(Vec3(0, 4, 7)));
  EXPECT_THAT(It<kit::InScreenBoundsPositionClamper>().GetValue({0, 99, 7}),
              IsNear(Vec3(0, 14, 7)));
}

TEST_F(BehaviourTest, PlacersDealTheirPlacesInTurnAndStartOver) {
  Load(R"(ConfigurePositionByPoints: {positionPoints: [[1, 0], [2, 0], [3, 0]]},
          ConfigurePositionByDistance: {beginPosition: [0, 1], distancePosition: [1.5, 0]},
          ConfigureRotationByValues: {rotationValues: [[0, 0, 10], [0, 0, 20], [0, 0, 30], [0, 0, 40]]})",
       "- {name: Item}");
  Ref<SceneObject> item = Get("Item");
  auto placed = [&](kit::ITransformPositionConfigurable& placer, int count) {
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) {
      placer.ConfigurePosition(item);
      xs.push_back(item->Position().x);
    }
    return xs;
  };
  EXPECT_THAT(placed(It<kit::ConfigurePositionByPoints>(), 4), ElementsAre(1, 2, 3, 1));
  auto& byDistance = It<kit::ConfigurePositionByDistance>();
  EXPECT_THAT(placed(byDistance, 3), ElementsAre(0, 1.5f, 3));
  // Dispose forgets how many were placed, so the next item stands at the beginning again.
  byDistance.Dispose();
  EXPECT_THAT(placed(byDistance, 1), ElementsAre(0));

  // Every angle comes once in each round of four.
  auto& turner = It<kit::ConfigureRotationByValues>();
  for (int round = 0; round < 3; ++round) {
    std::vector<int> angles;
    for (int i = 0; i < 4; ++i) {
      turner.ConfigurePosition(item);
      angles.push_back(std::lround(item->Angles().z));
    }
    EXPECT_THAT(angles, testing::UnorderedElementsAre(10, 20, 30, 40));
  }
}

TEST_F(BehaviourTest, OnlyAPositionOutsideTheBoxHasADirection) {
  Load(R"(SimpleBoundsPositionClamper: {boundSize: {center: 0, size: [10, 6]}},
          OutOfBoundsDirectionCalculator: {valueGetter: ., directionCalculated: [call: NotePoint]})");
  // The box spans 5 to each side and 3 up and down. Its corner (5, -3) still counts as inside.
  // What is reported is the position itself, 9, and not the 4 by which it overshoots.
  for (Vec2 position : {Vec2(9, 0), Vec2(4.9f, 0), Vec2(5, -3), Vec2(0, -3.5f)})
    It<kit::OutOfBoundsDirectionCalculator>().SetPosition(position);
  EXPECT_THAT(notes, ElementsAre("9 0", "0 -3.5"));
}

TEST_F(BehaviourTest, ACameraZoomEndsAtItsSizeAndResetsAtOnce) {
  Load("CameraSizeScaler: {targetSize: 7, duration: 1, scaleCompleted: [call: NoteTime]}");
  auto& camera = Get<Camera>("Camera");
  float initial = camera.OrthographicSize();
  auto& zoom = It<kit::CameraSizeScaler>();
  zoom.SetScale();
  RunFor(1.1f);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 7);
  EXPECT_THAT(notes, ElementsAre("1.0"));
  // This zoom is cut off in the same frame. Left running, it would bring the size back to 7 during
  // the next half second.
  zoom.SetScale();
  zoom.ResetToDefault();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), initial);
}

TEST_F(BehaviourTest, ScrollingGoesAgainstTheFingerAlongItsAxis) {
  Load(
      "ScrollableObject: {scrollableData: {isHorizontal: true, dragMultiplier: 0.01}, onScroll: "
      "[call: NotePoint]}");
  It<kit::IScrollableBehaviour>().BeginScroll({500, 300});
  // The finger goes by (-100, 50). Times 0.01 and reversed that is (1, -0.5), and a horizontal
  // scroll drops the y.
  It<kit::IScrollableBehaviour>().Scroll({400, 350});
  EXPECT_THAT(notes, ElementsAre("1 0"));
}

TEST_F(BehaviourTest, TheGlobalTaskHandlerHearsOnlyTheCurrentHandler) {
  Load(
      "DefaultFilter, GlobalTaskHandler: {taskObtainCondition: ., actionDone: [{call: Note, with: "
      "done}]}",
      "- {name: Other, components: [Notebook]}");
  auto& global = It<CoreFramework::Core::GlobalTaskHandler>();
  global.SetLocalGameplay(It<Notebook>());
  global.SetLocalGameplay(Get<Notebook>("Other"));
  // Other has taken It's place as the handler, so this report must leave no note.
  It<Notebook>().ActionDone({});
  global.BeginTask();
  Get<Notebook>("Other").ActionDone({});
  global.SetEnabled(false);
  Get<Notebook>("Other").ActionDone({});
  // Two handlers were set but only one was initialized, and of the three reports only the one made
  // by Other while the global handler was enabled got through.
  EXPECT_THAT(notes, ElementsAre("initialized", "done"));
}

TEST_F(BehaviourTest, ACancelledWalkToACharacterEndsQuietlyWhereItIs) {
  Load("MoverToCharacter: {objectToMove: ., duration: 1}",
       "- {name: Bear, position: [4, 0], components: [TransformProvider: {target: .}]}");
  auto& mover = It<VezodOdod::Gameplay::CommonBehaviours::MoverToCharacter>();
  mover.CacheTarget(Get("Bear"));
  CancellationSource cancel;
  Task<> walk = mover.Visualize(cancel.Token());
  RunFor(0.5f);
  cancel.Cancel();
  RunFor(1);
  // Cancelling ends the walk as a success, not as an error that its caller would have to handle.
  EXPECT_TRUE(walk.Succeeded());
  // The walk slows towards its end: at half its time it has covered three quarters of the 4 units.
  // The second after the cancel moves it no further.
  EXPECT_NEAR(Get("It").Position().x, 3, 0.2f);
}

}  // namespace
