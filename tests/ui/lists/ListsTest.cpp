/*
 * Drives scrolling lists by drags, set speeds and direct calls, then checks which page comes to
 * rest in the middle. Most of the paging tests load the same row of five pages through LoadRow
 * with the scroll components under test, and read the outcome with Scrolled and MiddlePage. A list
 * built on UiScrollBase must have had its Init called before its items are counted or its pages
 * turned. The remaining tests load a scene of their own for dots, parallax, selection and the
 * build label.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"
#include "ui/lists/BuildDate.h"
#include "ui/lists/ContentScroller.h"
#include "ui/lists/ScrollRectDots.h"
#include "ui/lists/SelectionScrollingPanelItem.h"
#include "ui/lists/UiScrollBase.h"

namespace {

using VelmoCore::Scroll::UI::UiScrollBase;
using VelmoCore::Scroll::UI::UiSnapScroll;

// Counts the drags that reach it and hands each on to the base class, so it still snaps like a
// UiSnapScroll.
struct CountingSnapScroll : UiSnapScroll {
  void OnBeginDrag(PointerEvent& event) override {
    ++drags;
    UiSnapScroll::OnBeginDrag(event);
  }

  int drags = 0;

  ENGINE_COMPONENT(CountingSnapScroll, UiSnapScroll);
};

class ListsTest : public EngineTest {
 protected:
  // A row of five pages, 300 wide each, in a view of one page, in a column that fills the screen.
  void LoadRow(std::string_view components) {
    // Drag points in the tests are in pixels of this screen, so its size is fixed before the scene
    // is laid out.
    Screen::Resize({1000, 800});
    LoadYaml(fmt::format(R"(
- name: Outer
  components: [Canvas, EventSystem, CustomScrollRect: {{content: Column, horizontal: false}}]
  children:
    - name: Column
      components: [RectTransform: {{size: [1000, 3000]}}]
      children:
        - name: View
          components: [RectTransform: {{size: 300}}, Image, {}]
          children:
            - name: Row
              components:
                - RectTransform: {{anchor: Center, pivot: [0, 0.5], position: [-150, 0], size: [1500, 300]}}
                - GridLayoutGroup: {{cellSize: 300, constraint: FixedRowCount, constraintCount: 1}}
              children: [&page {{components: [RectTransform]}}, *page, *page, *page, *page]
)",
                         components));
  }

  CustomScrollRect& View() { return Get<CustomScrollRect>("View"); }
  // The row starts at x = -150: its pivot is on its left edge, which then lies on the left edge of
  // the 300 wide view, with page 0 in the middle.
  Vec2 Scrolled(std::string_view content = "Row") {
    return Get<RectTransform>(content).AnchoredPosition();
  }
  // The page in the middle of the view, if one is exactly there.
  int MiddlePage() {
    for (SceneObject& page : Get("Row").Children()) {
      if (std::abs(page.Position().x - Get("View").Position().x) < 0.1f) return page.SiblingIndex();
    }
    return -1;
  }
};

// The inner view scrolls sideways and the outer one up and down. The first drag goes mostly
// sideways and must move the row alone; the second goes mostly upwards and must move the column
// alone.
TEST_F(ListsTest, LeavesADragAcrossItsAxisToTheViewAroundIt) {
  LoadRow("CustomScrollRect: {content: Row, vertical: false, inertia: false}");
  int ends = 0;
  View().onScrollEnd.Add(this, [&] { ++ends; });
  Drag({600, 400}, {400, 420});
  EXPECT_LT(Scrolled().x, -300);
  EXPECT_EQ(Scrolled("Column").y, 0);

  Vec2 row = Scrolled();
  Drag({500, 300}, {520, 500});
  EXPECT_GT(Scrolled("Column").y, 150);
  EXPECT_EQ(Scrolled(), row);
  // The second drag was passed on, so it ends no scroll of the inner view.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Get<CustomScrollRect>("Outer").IsDragging());
}

TEST_F(ListsTest, CoastsSpringsBackAndHoldsStillWhenItsContentFits) {
  LoadRow("CustomScrollRect: {content: Row, vertical: false, disableIfFits: true}");
  View().SetVelocity({-1000, 0});
  Step(60);
  // After these 60 steps 13.5 percent of the speed is left: 1000 * 0.135 = 135.
  EXPECT_NEAR(View().Velocity().x, -135, 1);
  // Throws the row to the right, beyond its first page, from where it has to spring back.
  View().SetVelocity({3000, 0});
  RunFor(3);
  EXPECT_EQ(MiddlePage(), 0);

  // At 200 the row is narrower than the view of 300, so `disableIfFits` must make it ignore the
  // wheel and hide its scroll bars.
  Get<RectTransform>("Row").SetSize({200, 300});
  Step();
  View().OnScroll({-50, 0});
  EXPECT_NEAR(Scrolled().x, -150, 0.1f);
  EXPECT_FALSE(View().ScrollBarsVisible());
}

TEST_F(ListsTest, CentresThePageAheadOrTheOneAskedFor) {
  LoadRow("CustomScrollRect: {content: Row, vertical: false, centerOnChild: true}");
  // A drag of 80 is less than half a page, so the nearest page is still 0; the row goes on to page
  // 1 because that is where the drag was heading.
  Drag({600, 400}, {520, 400}, 0.1f);
  RunFor(2);
  EXPECT_EQ(MiddlePage(), 1);
  int centred = -1;
  View().onCenterOnChild.Add(this, [&](int index) { centred = index; });

  EXPECT_TRUE(View().ScrollNext());
  RunFor(1.2f);
  EXPECT_EQ(MiddlePage(), 2);
  // Page 2 is already centred and there is no page 5, so both calls refuse. The first must return
  // false for the second to be made at all.
  EXPECT_FALSE(View().ScrollTo(2) || View().ScrollTo(5));
  EXPECT_TRUE(View().ScrollTo(4));
  // Listeners hear of the new page during the call, before a step has run.
  EXPECT_EQ(centred, 4);
  Step(2);
  // Page 4 is the last, so there is none to go on to.
  EXPECT_FALSE(View().ScrollNext());
  EXPECT_EQ(MiddlePage(), 4);
}

// AddScroll switches the view off while it glides. A second glide that begins before the first has
// ended must still switch it on again when it is done.
TEST_F(ListsTest, ComesBackToLifeAfterOverlappingGlides) {
  LoadRow("CustomScrollRect: {content: Row, vertical: false}");
  View().AddScroll(-100, 0);
  RunFor(0.1f);
  // The second glide starts from where the row is at that moment, so the row ends 100 beyond this
  // point and the rest of the first glide is dropped.
  float from = Scrolled().x;
  View().AddScroll(-100, 0);
  RunFor(0.2f);
  EXPECT_FALSE(View().IsEnabled());
  RunFor(0.2f);
  EXPECT_TRUE(View().IsEnabled());
  EXPECT_NEAR(Scrolled().x, from - 100, 0.1f);
}

// A speed of 2000 turns one page in its direction, unless there is none, and 900 is too slow and
// falls back to the same page. An endless list goes from 0 round to 4. At -6000 it coasts 2,450 /
// 300, about 8 pages, and 8 modulo 5 is page 3.
TEST_F(ListsTest, TurnsOnePageAtAFlickAndOtherwiseSettlesOnceSlow) {
  const struct {
    const char* extra;
    int from;
    float speed;
    int to;
  } cases[] = {
      {"", 2, -2000, 3},
      {"", 2, 2000, 1},
      {"", 0, 2000, 0},
      {"", 2, -900, 2},
      {"UiInfiniteScroll, ", 0, 2000, 4},
      // It coasts some 2,450 units before it is slow.
      {"UiInfiniteScroll, ", 0, -6000, 3},
  };
  for (auto [extra, from, speed, to] : cases) {
    LoadRow(
        fmt::format("ScrollView: {{content: Row, vertical: false}}, {}UiSnapScroll, "
                    "UiScrollBase: {{offset: 300}}",
                    extra));
    auto& list = Get<UiScrollBase>("View");
    list.Init();
    EXPECT_EQ(list.Items().size(), 5);
    Get<UiSnapScroll>("View").GoPage(from);
    RunFor(0.5f);
    // The speed has to be set before the drag ends, because the release is what judges it.
    list.ScrollRect()->SetVelocity({speed, 0});
    PointerEvent release;
    list.OnEndDrag(release);
    // A fast row needs more time, as it must slow down before it settles.
    RunFor(std::abs(speed) < 5000 ? 0.45f : 1.5f);
    EXPECT_EQ(MiddlePage(), to) << extra << speed;
    EXPECT_EQ(list.CurrentId(), to) << extra << speed;
  }
}

TEST_F(ListsTest, AnEndlessListTakesInNewItemsAtTheNextInit) {
  LoadRow(
      "ScrollView: {content: Row, vertical: false}, UiInfiniteScroll, UiSnapScroll, "
      "UiScrollBase: {offset: 300}");
  // Added after the scene was loaded, so the list can learn of it through the Init that follows.
  SceneObject::Create("Sixth", Get("Row"))->AddComponent<RectTransform>();
  Get<UiScrollBase>("View").Init();
  Get<ScrollView>("View").SetVelocity({10, 0});
  Step();
  Get<UiSnapScroll>("View").GoPage(5);
  RunFor(0.5f);
  EXPECT_EQ(MiddlePage(), 5);
  // One page to the right of the start, -150 + 300 = 150: the sixth item lies just left of the
  // first and is reached the short way round, not by passing five pages.
  EXPECT_NEAR(Scrolled().x, 150, 0.1f);
}

TEST_F(ListsTest, HearsEachDragOnceHoweverOftenItIsInitialised) {
  LoadRow(
      "ScrollView: {content: Row, vertical: false}, CountingSnapScroll, "
      "UiScrollBase: {offset: 300}");
  auto& list = Get<UiScrollBase>("View");
  // A second Init must neither add the items again, which would make ten, nor connect the snapping
  // twice, which would count one drag as two.
  list.Init();
  list.Init();
  EXPECT_EQ(list.Items().size(), 5);
  PointerEvent drag;
  list.OnBeginDrag(drag);
  EXPECT_EQ(Get<CountingSnapScroll>("View").drags, 1);
}

TEST_F(ListsTest, KeepsOneDotForEachPage) {
  LoadYaml(R"(
- name: View
  components: [Canvas, CustomScrollRect: {content: Row}]
  children:
    - {name: Row, components: [RectTransform], children: [{name: A}, {name: B}, {name: C}]}
    - name: Dots
      components: [ScrollRectDots: {scrollRect: .., dotTemplate: Dot}]
      children: [{name: Dot, active: false, components: [Image]}]
)");
  // Gives one mark for each dot, in order, with a star for a dot at full opacity.
  auto lit = [] {
    std::string marks;
    for (auto dot : Get("Dots").GetComponentsInChildren<Graphic>())
      marks += dot->Alpha() == 1 ? '*' : '.';
    return marks;
  };
  View().onCenterOnChild(2);
  // There is no page 7, so the third dot stays lit.
  View().onCenterOnChild(7);
  EXPECT_EQ(lit(), "..*");

  // The page goes while the dots are switched off, so they have to match the new count once they
  // are on again.
  Get("Dots").SetActive(false);
  Get("C").DestroyNow();
  Get("Dots").SetActive(true);
  View().onCenterOnChild(0);
  Step();
  EXPECT_EQ(lit(), "*.");
}

TEST_F(ListsTest, ShiftsParallaxLayers) {
  LoadYaml(R"(
- {name: Lead, position: [1, 0], components: [ContentScroller: {contentDatas: [{content: /Far, lerpCoefficient: 0.5}]}]}
- {name: Far, position: [10, 3]})");
  Get("Lead").SetPosition({5, 0, 0});
  Get<ContentScroller>("Lead").Move();
  // The layer moves along x, from 10 to 7, and keeps its height of 3.
  EXPECT_THAT(Get("Far").Position(), IsNear(Vec3(7, 3, 0)));
}

TEST_F(ListsTest, ATappedItemIsMarkedUntilAllAreDeselected) {
  LoadYaml(R"(
- components: [Canvas, EventSystem]
  children:
    - name: Item
      components:
        - Image
        - Animator: {machine: {parameters: {IsActive: bool}, states: {Idle: {}}}}
        - SelectionScrollingPanelItem: {onItemClick: [{call: Select}]}
)");
  // The tap reaches Select through the item's own `onItemClick` list, so the wiring in the YAML is
  // tested too.
  Tap({100, 100});
  EXPECT_TRUE(Get<Animator>("Item").GetBool("IsActive"));
  // Static, so it clears the mark without being told which item has it.
  SelectionScrollingPanelItem::Deselect();
  EXPECT_FALSE(Get<Animator>("Item").GetBool("IsActive"));
}

TEST_F(ListsTest, TheBuildLabelShowsTheVersionFileIfThereIsOne) {
  Application::Launch().installFolder = DataFolder();
  // The empty version must come first: it stands for a folder without the file, and the file
  // written in the second round stays.
  for (std::string version : {"", "1.2"}) {
    if (!version.empty()) ReplaceFile(DataFolder() / "version.txt", AsBytes(version));
    LoadYaml("[{name: Label, components: [BuildDate: {text: none}]}]");
    Get<BuildDate>("Label").SetSuffix(" beta");
    // Without a version the label shows the suffix alone, and in neither case is the text 'none'
    // from the scene kept.
    EXPECT_EQ(Get<BuildDate>("Label").GetText(), version + " beta");
  }
}

}  // namespace
