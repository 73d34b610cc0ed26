/*
 * Draws a text label over a scene that a red sprite covers entirely, and counts the blue pixels in
 * captured frames to see where the label lies and whether it is there. The label is drawn anew
 * from the component's current text in each frame. Global operator new is replaced for the whole
 * program, unless the address sanitizer is on, to show that repeating an unchanged label allocates
 * nothing.
 */
#include "engine/text/TextOverlay.h"

#include <cstdlib>
#include <new>

#include "support/RenderTest.h"

namespace {

// Heap allocations on the calling thread.
thread_local int64_t allocations = 0;

// Writes one label of its text in the screen's top left corner.
class Caption : public TextOverlay {
 public:
  std::string text = "WWWW";

 private:
  void OnOverlay() override {
    Label({10, 10, 300, 40}, text, {.size = 40, .color = {0, 0, 1, 1}, .bold = true});
  }
  ENGINE_COMPONENT(Caption, TextOverlay);
};

class TextOverlayTest : public RenderTest {
 protected:
  TextOverlayTest() : RenderTest({400, 300}) {}

  void SetUp() override {
    LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5, background: '#ffffff'}]}
- name: Cover
  components: [SpriteRenderer: {sprite: white, size: 20, color: '#ff0000', sortingLayer: Overlay, order: 30000}]
- {name: Caption, components: [Caption]}
)");
  }

  // Blue pixels in a band of rows counted from the top of the screen.
  int BlueBetween(int top, int bottom) {
    Image frame = Frame();
    int count = 0;
    // Image rows count from the bottom, so the band is turned over: 10 to 60 from the top are rows
    // 240 to 289.
    for (int y = 300 - bottom; y < 300 - top; ++y) {
      for (int x = 0; x < 400; ++x) count += frame.At(x, y).b > 200 && frame.At(x, y).r < 60;
    }
    return count;
  }
};

TEST_F(TextOverlayTest, DrawsItsLabelsOverEverythingFromTheTopLeftUntilDisabled) {
  EXPECT_GT(BlueBetween(10, 60), 400);
  EXPECT_EQ(BlueBetween(80, 300), 0);
  EXPECT_THAT(Frame().At(390, 10), IsColor(Color{1, 0, 0}));

  Get<Caption>("Caption").SetEnabled(false);
  EXPECT_EQ(BlueBetween(0, 300), 0);
}

TEST_F(TextOverlayTest, ASteadyLabelIsDrawnAgainWithoutAllocatingAndAChangedOneAnew) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers count allocations of their own";
#endif
  // The first frames may allocate while they lay out the text and fill buffers; only a later one
  // is measured.
  DrawFrame();
  DrawFrame();
  int64_t before = allocations;
  DrawFrame();
  EXPECT_EQ(allocations - before, 0);

  int wide = BlueBetween(10, 60);
  Get<Caption>("Caption").text = "W";
  EXPECT_LT(BlueBetween(10, 60), wide / 2);
}

}  // namespace

#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
  ++allocations;
  // malloc may return null for a size of zero, which would look like a failure, while new must
  // return a valid pointer.
  void* memory = std::malloc(size ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}
#endif
