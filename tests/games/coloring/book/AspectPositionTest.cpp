/*
 * Two layout components are tested here by calling Apply directly with a screen shape or an aspect
 * ratio, so no real screen size is involved. The first looks its shape up in a list and moves one
 * element; the second either leaves two buttons alone or pins them to the left corners. Each
 * fixture builds a canvas with the elements and a separate Layout object that refers to them by
 * path, and the tests read the result back from the RectTransforms.
 */
#include "games/coloring/book/AspectPosition.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

class AspectPositionTest : public EngineTest {
 protected:
  // The sizes go between the brackets of ratioSizes, so an empty string gives an empty list.
  // Braces meant for the YAML are doubled because the text passes through fmt::format.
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
  // Type195X9 is listed twice on purpose: the (1, 1) of the second entry must never show.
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

class SystemToolsTest : public EngineTest {
 protected:
  SystemToolsTest() {
    LoadYaml(R"(
- name: Canvas
  components: [Canvas]
  children:
    - {name: Camera, components: [RectTransform: {anchor: BottomRight, pivot: 0.5, position: [-70, 70]}]}
    - {name: Save, components: [RectTransform: {anchor: TopLeft, pivot: 0.5, position: [66, -186]}]}
- name: Layout
  components: [ColoringBook.SystemToolController: {cameraButton: /Canvas/Camera, saveButton: /Canvas/Save, cameraButtonPosition: [20, 18], saveButtonPosition: [28, -148]}]
)");
  }
  static RectTransform& Button(const char* name) {
    return Get<RectTransform>(fmt::format("Canvas/{}", name));
  }
};

// Up to 4:3 the buttons stay as placed; wider, or with no camera to tell, they take the left
// corners.
TEST_F(SystemToolsTest, TheButtonsKeepTheirPlacesUpToFourByThreeAndTakeTheLeftCornersBeyond) {
  struct Case {
    std::optional<float> aspect;
    bool moved;
  };
  // The limit is 4:3, about 1.333, and belongs to the side that stays; 1.34 is just beyond it.
  for (Case c : {Case{4.f / 3, false}, Case{1.3f, false}, Case{1.34f, true}, Case{16.f / 9, true},
                 Case{std::nullopt, true}}) {
    SCOPED_TRACE(c.aspect.value_or(0));
    RectTransform& camera = Button("Camera");
    RectTransform& save = Button("Save");
    // The cases share one scene, so both buttons are put back to their loaded places first;
    // otherwise a case that moves nothing would see what an earlier one left.
    camera.SetAnchors({1, 0}, {1, 0});
    camera.SetPivot({0.5f, 0.5f});
    camera.SetAnchoredPosition({-70, 70});
    save.SetAnchors({0, 1}, {0, 1});
    save.SetPivot({0.5f, 0.5f});
    save.SetAnchoredPosition({66, -186});
    Get<SystemToolController>("Layout").Apply(c.aspect);
    if (!c.moved) {
      EXPECT_EQ(camera.AnchorMin(), Vec2(1, 0));
      EXPECT_EQ(camera.AnchoredPosition(), Vec2(-70, 70));
      EXPECT_EQ(save.Pivot(), Vec2(0.5f, 0.5f));
      EXPECT_EQ(save.AnchoredPosition(), Vec2(66, -186));
      continue;
    }
    // Anchors that meet in one point, with the pivot on the same corner, make the position the gap
    // between the button's corner and the canvas's. The camera button thus sits 20 in and 18 up
    // from the bottom left, and the save button 28 in and 148 down from the top left.
    for (RectTransform* button : {&camera, &save}) {
      EXPECT_EQ(button->AnchorMin(), button->AnchorMax());
      EXPECT_EQ(button->Pivot(), button->AnchorMin());
    }
    EXPECT_EQ(camera.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(camera.AnchoredPosition(), Vec2(20, 18));
    EXPECT_EQ(save.AnchorMin(), Vec2(0, 1));
    EXPECT_EQ(save.AnchoredPosition(), Vec2(28, -148));
  }
}

}  // namespace
