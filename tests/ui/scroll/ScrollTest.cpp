/*
 * Tests the row and the wheel through one set of helpers that build a list from YAML, drag it by
 * calling the input handlers directly and read back where the items are. Items start with 0 at the
 * centre, the following ids on one side and the last ids on the other. A drag is made of Pull and
 * LetGo; coasting, snapping and tapped moves then need frames to run. Positions are x values for a
 * row and degrees for a wheel.
 */
#include "ui/scroll/Scroll.h"

#include "support/EngineTest.h"
#include "ui/scroll/RoundScroll.h"

namespace {

using namespace VelmoCore::Scroll;
using testing::ElementsAre;

// Keeps what the list hands it for taps.
struct TappedView : ContentView {
  void SubscribeToTap(TapHandler handler) override { tap = handler; }

  TapHandler tap;

  ENGINE_COMPONENT(TappedView, ContentView);
};

class ScrollTest : public EngineTest {
 protected:
  // A list of items named 0, 1, 2 and so on.
  void Load(std::string_view kind, int count, std::string_view settings) {
    // Kept for Place, which has to know whether to read an angle or an x position.
    _isWheel = kind == "RoundScroll";
    std::string items, names;
    for (int id = 0; id < count; ++id) {
      // Doubled braces come out of the formatter as single ones, giving {name: '0', components:
      // [TappedView]}. The comma after the last item is allowed in a YAML list.
      items += fmt::format("{{name: '{}', components: [TappedView]}}, ", id);
      names += fmt::format("'{}', ", id);
    }
    LoadYaml(fmt::format(R"(
- name: List
  components:
    - BaseScrollConfiguration: {{{}}}
    - ScrollInput
    - ContentHolder: {{contents: [{}]}}
    - {}: {{scrollConfiguration: ., rootTransform: ., scrollInput: .}}
  children: [{}])",
                         settings, names, kind, items));
  }

  BaseScroll& List() { return Get<BaseScroll>("List"); }
  BaseScrollBehaviour& Behaviour() {
    return *List().GetScrollBehaviour().As<BaseScrollBehaviour>();
  }
  SceneObject& Item(int id) { return Get(std::to_string(id)); }
  float Place(int id) {
    return _isWheel ? ScrollDirection::AngleOf(Item(id)) : Item(id).Position().x;
  }
  std::vector<int> Places() {
    std::vector<int> places;
    for (SceneObject& item : Get("List").Children()) {
      // Names are parsed as numbers, so an item added by a test needs a name such as 3.
      places.push_back(RoundToInt(Place(std::stoi(item.Name()))));
    }
    return places;
  }

  // Starts a new drag at zero and leaves the finger down, so nothing coasts or snaps until LetGo.
  // Pull(0) moves nothing but still takes hold of the list and has it place its items again.
  void Pull(float distance) {
    List().GetScrollInput()->BeginScrollHandler({0, 0});
    List().GetScrollInput()->ContinueScrollHandler({distance, 0});
  }
  void LetGo() { List().GetScrollInput()->EndScrollHandler({}); }

 private:
  bool _isWheel = false;
};

TEST_F(ScrollTest, ScalesAndHidesItemsByTheirDistance) {
  Load("Scroll", 7,
       "clampDragValue: 1, isScrollShouldResizing: true, objectMinSizeValue: 0.6, "
       "objectMaxSizeValue: 1");
  EXPECT_THAT(Places(), ElementsAre(0, 5, 10, 15, -15, -10, -5));
  EXPECT_FLOAT_EQ(Item(0).LocalScale().x, 1);
  EXPECT_FALSE(Item(2).IsActive());
  Pull(-2.5f);
  // The scale falls by 0.12 a unit here: 2.5 units off the centre gives 1 - 0.3 = 0.7. Item 2 is
  // 7.5 units away, where the minimum of 0.6 takes over.
  EXPECT_FLOAT_EQ(Item(0).LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(Item(2).LocalScale().x, 0.6f);
  EXPECT_TRUE(Item(2).IsActive());

  List().ScrollConfiguration()->isScrollShouldResizing = false;
  Pull(0);
  EXPECT_FLOAT_EQ(Item(2).LocalScale().x, 1);
}

TEST_F(ScrollTest, ByDefaultARowStaysUnderTheFingerCoastsAWhileAndSnaps) {
  Load("Scroll", 7, "isScrollSnapping: true, isScrollShouldResizing: true");
  Pull(-2);
  EXPECT_NEAR(Place(0), -2, 0.01f);
  EXPECT_NEAR(Item(0).LocalScale().x, 0.76f, 0.01f);
  // A few frames pass before the release, so that the drag has a speed to coast with.
  Step(3);
  LetGo();
  RunFor(0.3f);
  // The finger left item 0 at -2, so anything beyond -3 was covered by coasting.
  EXPECT_LT(Place(0), -3);
  RunFor(1.5f);
  int id = Behaviour().CurrentIdOfObject();
  EXPECT_GE(id, 1);
  EXPECT_NEAR(Place(id), 0, 0.01f);
  EXPECT_FLOAT_EQ(Item(id).LocalScale().x, 1);
}

TEST_F(ScrollTest, StopsWithAnEndItemAtTheCentre) {
  // The wheel turns the opposite way, so forward carries the sign that brings higher ids to the
  // centre. Of 8 items 30 apart, item 4 is the last on one side at 120 and item 5 the last on the
  // other at -90. On the wheel a pull of 7 at 40 degrees a unit asks for 280, far past the end.
  for (auto [kind, forward] : {std::pair("Scroll", -1), std::pair("RoundScroll", 1)}) {
    Load(kind, 8, "clampDragValue: 40, distanceObjectsValue: 30");
    Pull(forward * 7);
    EXPECT_NEAR(Place(4), 0, 0.01f) << kind;
    Pull(forward * -9);
    EXPECT_NEAR(Place(5), 0, 0.01f) << kind;
  }
}

TEST_F(ScrollTest, WrapsForEverInOrderAndWithoutGaps) {
  const struct {
    const char* kind;
    int count;
  } cases[] = {{"Scroll", 8},       {"Scroll", 7},       {"Scroll", 4},     {"RoundScroll", 18},
               {"RoundScroll", 16}, {"RoundScroll", 12}, {"RoundScroll", 7}};
  for (auto [kind, count] : cases) {
    Load(kind, count, "clampDragValue: 1, distanceObjectsValue: 20, isScrollInfinite: true");
    for (int step = 0; step < 120; ++step) {
      // The list rests, creeps one way, runs back and then jumps 45, which is more than two items
      // at once. The 70 pulls of -13 alone make 910, over twice round the longest ring of 360.
      Pull(step < 3 ? 0 : step < 40 ? 7 : step < 110 ? -13 : 45);
      LetGo();
      Step();
      int id = Behaviour().CurrentIdOfObject();
      SCOPED_TRACE(fmt::format("{} of {} at step {}", kind, count, step));
      // The current item must be the nearest one, so it is at most half the spacing of 20 away.
      // Wrap makes item 0 the neighbour of the last item, which checks the seam as well.
      ASSERT_LE(std::abs(Place(id)), 10.01f);
      ASSERT_NEAR(Place(Wrap(id + 1, count)) - Place(id), 20, 0.01f);
      ASSERT_NEAR(Place(Wrap(id - 1, count)) - Place(id), -20, 0.01f);
    }
  }
}

TEST_F(ScrollTest, AWheelFollowsTheFingerCoastsAndSnaps) {
  Load("RoundScroll", 12,
       "clampDragValue: 40, distanceObjectsValue: 30, clampSpeedValue: 40, inertiaRestriction: 2, "
       "clampInertiaDelayValue: 0.5, isScrollInfinite: true, isScrollSnapping: true, "
       "snapAnimationDurationClampValue: 0.02");
  std::vector<int> changes;
  Behaviour().ChangedCurrentObjectId.Add(this, [&](int id) { changes.push_back(id); });
  // 0.5 at 40 degrees a unit turns the wheel by 20 degrees. With about 40 more from coasting it
  // comes to 60, which is item 2 at 30 degrees each; item 1 is passed without being reported.
  Pull(0.5f);
  EXPECT_NEAR(Place(0), -20, 0.01f);
  Step(3);
  LetGo();
  RunFor(2);
  // Two degrees a frame, dying down over a second, add about forty.
  EXPECT_THAT(changes, ElementsAre(2));
  EXPECT_NEAR(Place(2), 0, 0.01f);

  // Released in the instant in which it began, 14 degrees off.
  Pull(0.35f);
  LetGo();
  // 14 degrees at 0.02 seconds each would take 0.28 seconds, which fits the two checks: still on
  // the way after 0.2 and at the centre after 0.32.
  RunFor(0.2f);
  EXPECT_LT(Place(2), -0.5f);
  RunFor(0.12f);
  EXPECT_NEAR(Place(2), 0, 0.01f);
}

TEST_F(ScrollTest, GoesToATappedItemUnlessADragOrAPauseCutsIn) {
  Load("Scroll", 7,
       "clampDragValue: 1, isScrollSnapping: true, snapAnimationDurationClampValue: 1");
  int arrivals = 0;
  auto goTo = [&](int id) {
    // Calls the handler that the list gave the view, as a tap would, with half a second of even
    // movement. The callback counts completed trips.
    Item(id).GetComponent<TappedView>()->tap(id, 0.5f, Ease::Linear, {this, [&] { ++arrivals; }});
  };
  // The slow snap that this starts must not pull the list back afterwards.
  Pull(2);
  LetGo();
  Step();
  goTo(2);
  RunFor(3);
  EXPECT_NEAR(Place(2), 0, 0.01f);
  EXPECT_EQ(Behaviour().CurrentIdOfObject(), 2);

  goTo(0);
  RunFor(0.1f);
  Pull(0);
  RunFor(1);
  // Item 0 is 10 units away, so 0.1 of the 0.5 seconds covers 2. The finger stays down, so no snap
  // follows.
  EXPECT_NEAR(Place(2), 2, 0.01f);

  goTo(0);
  RunFor(0.1f);
  List().PauseScrollBehaviour()->OnPauseScroll(true);
  RunFor(1);
  // The trip starts from 2 with 8 units to go, and a fifth of that brings item 2 to 2 + 1.6 = 3.6,
  // where the pause holds it. Item 1 is then nearest, at -1.4, and is snapped to once the pause
  // ends.
  EXPECT_NEAR(Place(2), 3.6f, 0.01f);
  List().PauseScrollBehaviour()->OnPauseScroll(false);
  RunFor(2);
  EXPECT_NEAR(Place(1), 0, 0.01f);
  // Trips cut short by a drag or a pause do not report an arrival.
  EXPECT_EQ(arrivals, 1);
}

TEST_F(ScrollTest, LaysOutAnewAsItemsComeAndGo) {
  Load("Scroll", 3, "countObjectsCreatedBeforeCurrent: 1, selfInitialize: false");
  // Without selfInitialize the items stay where they were made until Initialize is called.
  EXPECT_THAT(Places(), ElementsAre(0, 0, 0));
  List().Initialize();
  List().RemoveContent(Item(1));
  EXPECT_EQ(List().GetContentHolder()->GetContentViews().size(), 2);
  List().AddContent(SceneObject::Create("3"));
  EXPECT_THAT(Places(), ElementsAre(0, 5, -5));

  // An emptied list must survive a drag and its release. Nothing is compared here; the steps just
  // have to run without failing.
  for (int id : {0, 2, 3}) List().RemoveContent(Item(id));
  Pull(1);
  LetGo();
  Step(2);
}

}  // namespace
