#include "bookplayer/BookTest.h"
#include "bookplayer/components/controls/ScrollComponent.h"
#include "bookplayer/components/reading/UITextComponent.h"

namespace BookPlayer {
namespace {

using ScrollComponentTest = BookTest;

// A picture of words, `width` by `height`, with the keys of a scroll.
std::string Picture(float width, float height) {
  return fmt::format(
      "materials: [{{key: ''}}], vertices: [[{0}, {1}, 0], [{2}, {1}, 0], [{2}, {3}, 0], [{0}, "
      "{3}, 0]], indices: [[0, 1, 2, 0, 2, 3]], uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]",
      -width / 2, -height / 2, width / 2, height / 2);
}

TEST_F(ScrollComponentTest, AScrollMovesItsWordsInItsBoxAndSpringsBackFromItsEnds) {
  Open(fmt::format(
      "[{{id: 1, nodes: [{{id: 10, components: {{scroll: {{type: UIScroll, width: 8, height: 10, "
      "height_scale: 3, {}}}}}}}]}}]",
      Picture(8, 10)));
  ScrollComponent& scroll = *Find(10).Object().GetComponent<ScrollComponent>();
  auto offset = [&] { return scroll.MaterialsClone().at(0)->GetFloat("_Scroll"); };
  EXPECT_EQ(offset(), -10);
  EXPECT_EQ(scroll.MaterialsClone().at(0)->GetVector("_ScrollTextClipRect"), Vec4(-4, -5, 4, 5));
  for (auto [progress, shown] :
       {std::pair{0.f, -10.f}, {0.5f, 0.f}, {1.f, 10.f}, {-0.2f, -12.f}, {1.4f, 14.f}}) {
    scroll.SetProgress(progress);
    EXPECT_FLOAT_EQ(offset(), shown) << progress;
  }
  scroll.SetProgress(0);

  // Pulled past the start, it shows half the pull, and comes back once let go.
  Vec2 middle = ScreenPointOf(10);
  Press(middle);
  MoveFinger(middle + Vec2(0, -20));
  MoveFinger(middle + Vec2(0, -60));
  float pulled = scroll.Progress();
  EXPECT_LT(pulled, 0);
  EXPECT_NEAR(offset(), -10 + pulled / 2 * 20, 1e-4f);
  Release(middle + Vec2(0, -60));
  RunFor(1);
  EXPECT_NEAR(scroll.Progress(), 0, 0.01f);
}

TEST_F(ScrollComponentTest, AScrollOfOneHeightHasNothingToScroll) {
  Open(fmt::format(
      "[{{id: 1, nodes: [{{id: 10, components: {{scroll: {{width: 8, height: 10, {}}}}}}}]}}]",
      Picture(8, 10)));
  ScrollComponent& scroll = *Find(10).Object().GetComponent<ScrollComponent>();
  Drag(ScreenPointOf(10), ScreenPointOf(10) + Vec2(0, 80), 0.1f);
  RunFor(0.3f);
  EXPECT_EQ(scroll.Progress(), 0);
  EXPECT_EQ(scroll.MaterialsClone().at(0)->GetFloat("_Scroll"), 0);
}

// A text with a track of 6 units on its right, and a thumb on it.
std::string TextWithThumb(std::string_view content) {
  return fmt::format(
      "[{{id: 1, nodes: [{{id: 10, components: {{ui_text: {{content: '{}', size: [300, 100]}}}}, "
      "nodes: [{{id: 11, position: [8, 0], components: {{scroll: {{type: UIScrollPanel, height: 6, "
      "{}}}}}, nodes: [{{id: 12, components: {{mesh: {{{}}}, scroll_button: {{}}}}}}]}}]}}]}}]",
      content, Picture(0.5f, 6), Picture(1.5f, 1.5f));
}

TEST_F(ScrollComponentTest, AThumbShowsHowFarTheTextHasGoneAndScrollsIt) {
  std::string words;
  for (int i = 0; i < 12; ++i) words += "The wind blew the hat over the hill and far away. ";
  Open(TextWithThumb(words));
  UITextComponent& text = *Find(10).Object().GetComponent<UITextComponent>();
  ScrollButtonComponent& thumb = *Find(12).Object().GetComponent<ScrollButtonComponent>();
  ASSERT_GT(text.ScrollRange(), 0);
  EXPECT_EQ(text.scrollButton, Ref<ScrollButtonComponent>(&thumb));
  EXPECT_TRUE(Find(11).Object().IsActiveSelf());
  EXPECT_NEAR(thumb.Object().LocalPosition().y, 3, 1e-4f);

  // Dragged far below the bottom of its track, the text goes to its end and no further.
  Vec2 top = ScreenPointOf(12);
  Press(top);
  MoveFinger(top + Vec2(0, -20));
  MoveFinger(top + Vec2(0, -600));
  EXPECT_EQ(text.Progress(), 1);
  EXPECT_NEAR(thumb.Object().LocalPosition().y, -3, 1e-4f);
  Release(top + Vec2(0, -600));
  RunFor(1);
  EXPECT_NEAR(text.Progress(), 1, 0.01f);
}

TEST_F(ScrollComponentTest, AThumbOfATextThatFitsIsHidden) {
  Open(TextWithThumb("Pim."));
  EXPECT_FALSE(Find(11).Object().IsActiveSelf());
}

using ScrollTextShaderTest = BookRenderTest;

TEST_F(ScrollTextShaderTest, TheShaderMovesTheWordsThroughTheBoxAndShowsNoneOutsideIt) {
  Image split({4, 4});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      split.At(x, y) = Color32::From(y < 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
  }
  AddFile("split.png", split.EncodePng());
  // Twice as tall as its box of 8 by 10, so a quarter of the picture lies beyond each end of it.
  Open(
      "[{id: 1, nodes: [{id: 10, components: {scroll: {type: UIScroll, width: 8, height: 10, "
      "height_scale: 2, materials: [{key: split}], vertices: [[-4, -5, 0], [4, -5, 0], [4, 5, 0], "
      "[-4, 5, 0]], indices: [[0, 1, 2, 0, 2, 3]], uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]}}}]}]");
  RunFor(1);  // The white veil lifts.
  ScrollComponent& scroll = *Find(10).Object().GetComponent<ScrollComponent>();
  // 25 pixels to a unit, from the middle of the screen; rows count from the bottom.
  auto seen = [&](float unitsUp) { return Frame().At(640, 360 + static_cast<int>(unitsUp * 25)); };
  Color32 nothing = Frame().At(640 + 15 * 25, 360);

  // The picture is blue above and red below, softened between by its few pixels.
  auto blue = [](Color32 c) { return c.b > c.r; };
  auto red = [](Color32 c) { return c.r > c.b; };
  // Half way, the middle of the picture lies in the middle of the box.
  scroll.SetProgress(0.5f);
  EXPECT_TRUE(blue(seen(2)));
  EXPECT_TRUE(red(seen(-2)));

  // At the start the box shows the upper half, and the picture is cut off above the box.
  scroll.SetProgress(0);
  EXPECT_TRUE(blue(seen(0)));
  EXPECT_TRUE(blue(seen(-4)));
  EXPECT_EQ(seen(7), nothing);
  scroll.SetProgress(1);
  EXPECT_TRUE(red(seen(0)));
  EXPECT_TRUE(red(seen(4)));
  EXPECT_EQ(seen(-7), nothing);
}

}  // namespace
}  // namespace BookPlayer
