#include "games/coloring/book/AspectPosition.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

class AspectPositionTest : public EngineTest {
 protected:
  void Load(std::string_view sizes) {
    LoadYaml(fmt::format(R"(
- name: Canvas
  components: [Canvas]
  children:
    - {{name: Back, components: [RectTransform: {{position: [72, -70]}}]}}
- name: Layout
  components: [ColoringBook.AspectDependentRectTransformPosition: {{targetRectTransform: /Canvas/Back, ratioSizes: [{}]}}]
)",
                         sizes));
  }
  static Vec2 Back() { return Get<RectTransform>("Canvas/Back").AnchoredPosition(); }
  static void Apply(ScreenResolutionType type) {
    Get<AspectDependentRectTransformPosition>("Layout").Apply(type);
  }
};

TEST_F(AspectPositionTest, TheFirstEntryForTheScreensShapePlacesTheElement) {
  Load(
      "{resolutionType: Type4X3, value: [60, -60]}, {resolutionType: Type195X9, value: [110, "
      "-70]}, "
      "{resolutionType: Type195X9, value: [1, 1]}");
  Apply(ScreenResolutionType::Type195X9);
  EXPECT_EQ(Back(), Vec2(110, -70));
  Apply(ScreenResolutionType::Type4X3);
  EXPECT_EQ(Back(), Vec2(60, -60));
  // No entry for this shape: it stays.
  Apply(ScreenResolutionType::Type16X9);
  EXPECT_EQ(Back(), Vec2(60, -60));
}

TEST_F(AspectPositionTest, AnEmptyListLeavesTheElementWhereItWasPlaced) {
  Load("");
  for (auto type : {ScreenResolutionType::Type16X9, ScreenResolutionType::Type195X9,
                    ScreenResolutionType::Type4X3}) {
    Apply(type);
    EXPECT_EQ(Back(), Vec2(72, -70));
  }
}

}  // namespace
