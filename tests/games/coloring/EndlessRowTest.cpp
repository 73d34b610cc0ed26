#include "games/coloring/menu/EndlessRow.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class EndlessRowTest : public EngineTest {
 protected:
  // Four items two units apart in a row that the scroll view's content carries. A row from
  // elsewhere keeps its size in the world; one in the content has the content's scale.
  void MakeRow(float scale = 1, bool inContent = false) {
    constexpr std::string_view Row = R"(
- name: Row
  position: [50, 3]
  components: [ScrollableItem: {content: ., itemSpacing: 2, children: [A, B, C, D]}]
  children: [{name: A}, {name: B}, {name: C}, {name: D, position: [0, 7]}])";
    LoadYaml(fmt::format(R"(
- name: View
  components:
    - InfiniteScroll: {{outOfBoundsThreshold: 2}}
    - ScrollCustomizer: {{content: Content, infiniteScroll: .}}
  children:
    - name: Content
      scale: {}
      components: [RectTransform]
      children: {}
{}
)",
                         scale, inContent ? Indented(Row) : "[]", inContent ? "" : Row));
    Get<ScrollCustomizer>("View").Customize(&Get("Row"));
  }

  static std::string Indented(std::string_view text) {
    std::string indented;
    for (char c : text) indented += c == '\n' ? std::string("\n        ") : std::string(1, c);
    return indented;
  }
  static std::string Order() {
    std::string names;
    for (const Ref<SceneObject>& item : Get<ScrollableItem>("Row").Children())
      names += item->Name();
    return names;
  }
  static float WorldX(std::string_view name) { return Get(name).Position().x; }
  static void MoveContent(float x) { Get("Content").SetLocalPosition({x, 0, 0}); }
};

TEST_F(EndlessRowTest, ItemsStandASpacingApartFromHalfASpacingLeftOfTheRow) {
  MakeRow();
  EXPECT_EQ(Get("Row").Parent(), &Get("Content"));
  EXPECT_EQ(Get("Row").LocalPosition(), Vec3());
  for (auto [name, x] : {std::pair("A", -1.f), {"B", 1.f}, {"C", 3.f}, {"D", 5.f}}) {
    EXPECT_FLOAT_EQ(Get(name).LocalPosition().x, x) << name;
  }

  auto& row = Get<ScrollableItem>("Row");
  row.SetItemIndex(true);
  EXPECT_EQ(Order(), "BCDA");
  row.SetItemIndex(false);
  row.SetItemIndex(false);
  EXPECT_EQ(Order(), "DABC");
}

// The view's middle is at 0 and the threshold 2: an item goes round once it is more than a spacing
// beyond it, and only one item a scroll value.
TEST_F(EndlessRowTest, AnItemThatLeavesOneSideComesInOnTheOther) {
  MakeRow();
  auto& scroll = Get<InfiniteScroll>("View");
  MoveContent(-4);  // A at -5, D at 1
  scroll.OnViewScroll({0.5f, 9});
  EXPECT_EQ(Order(), "BCDA");
  EXPECT_FLOAT_EQ(WorldX("A"), 3);
  EXPECT_FLOAT_EQ(Get("A").Position().y, 7);
  scroll.OnViewScroll({0.5f, 0});  // the same value tests the first again: B at -3 stays
  EXPECT_EQ(Order(), "BCDA");

  MoveContent(4);  // B at 5, A at 11
  scroll.OnViewScroll({0.2f, 0});
  EXPECT_EQ(Order(), "ABCD");
  EXPECT_FLOAT_EQ(WorldX("A"), 3);

  MoveContent(-40);  // all far to the left
  scroll.OnViewScroll({0.9f, 0});
  EXPECT_EQ(Order(), "BCDA");
  scroll.OnViewScroll({1.0f, 0});
  EXPECT_EQ(Order(), "CDAB");
}

// Under a canvas a row's units are not the world's; spacing and threshold are in the row's.
TEST_F(EndlessRowTest, ARowInAScaledContentGoesRoundByItsOwnUnits) {
  MakeRow(0.5f, true);
  auto& scroll = Get<InfiniteScroll>("View");
  MoveContent(-4);  // A at -4.5 and D at -1.5 in the world
  scroll.OnViewScroll({0.5f, 0});
  EXPECT_EQ(Order(), "BCDA");
  EXPECT_FLOAT_EQ(WorldX("A"), -0.5f);
}

TEST_F(EndlessRowTest, OnlyXIsPassedOn) {
  LoadYaml(R"(
- name: View
  components:
    - ScrollContentVector2Transmitter: {setVector2: [call: InfiniteScroll.OnViewScroll]}
    - InfiniteScroll: {outOfBoundsThreshold: 2, scrollableItem: /Row}
- name: Row
  components: [ScrollableItem: {content: ., itemSpacing: 2, children: [A, B]}]
  children: [{name: A, position: [-9, 0]}, {name: B, position: [-7, 0]}]
)");
  Get<ScrollContentVector2Transmitter>("View").SetOnlyX(0.3f);
  EXPECT_EQ(Order(), "BA");
}

}  // namespace
