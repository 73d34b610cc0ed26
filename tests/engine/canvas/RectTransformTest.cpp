/*
 * Checks how anchors, pivots, offsets and scalers turn into world rectangles, and how changes pass
 * between an object's position and its anchoring. A screen canvas starts at 1280 by 720, with one
 * unit to a pixel and the origin at the bottom left. Several tests read straight after a change,
 * without a frame between, as the rectangles must already be right.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScene.h"

using RectTransformTest = EngineTest;

TEST_F(RectTransformTest, DataPlacesItOnItsParent) {
  // A named anchor also sets the pivot unless one is given, so TopRight with size 100 starts at
  // 1280 - 100 - 20 = 1160. Insets run left, bottom, right, top: 1280 - 10 - 30 = 1240 wide. Four
  // numbers as an anchor are the low corner, then the high one, as fractions of the parent.
  const std::pair<const char*, Vec4> cases[] = {
      {"size: [200, 100], position: [10, 20]", {550, 330, 200, 100}},
      {"anchor: TopRight, size: 100, position: [-20, -10]", {1160, 610, 100, 100}},
      {"anchor: BottomLeft, pivot: 0.5, size: 100", {-50, -50, 100, 100}},
      {"anchor: Stretch, inset: [10, 20, 30, 40]", {10, 20, 1240, 660}},
      {"anchor: StretchTop, size: [0, 80], inset: {left: 100}", {100, 640, 1180, 80}},
      {"anchor: [0.5, 0, 1, 0.25]", {640, 0, 640, 180}}};
  for (auto [fields, expected] : cases) {
    LoadYaml(
        OnCanvas(fmt::format("\n- {{name: Box, components: [RectTransform: {{{}}}]}}", fields)));
    EXPECT_THAT(Numbers(WorldRect(Get("Box"))), IsNear(expected)) << fields;
    EXPECT_THAT(Numbers(WorldRect(*Instantiate(Get("Box"), {.parent = Get("Canvas")}))),
                IsNear(expected))
        << "a copy of " << fields;
  }
}

TEST_F(RectTransformTest, ChangesReachHiddenDescendantsAtOnce) {
  LoadYaml(OnCanvas(R"(
- name: Panel
  components: [RectTransform: {anchor: BottomLeft, size: 100}]
  children:
    - name: Plain
      children:
        - {name: Edge, active: false, components: [RectTransform: {anchor: StretchRight, size: [10, 0]}]})"));
  // The panel becomes 300 by 50. The edge must follow though it is inactive, its parent has no
  // RectTransform in the data and no frame is stepped.
  Get<RectTransform>("Panel").SetOffsetMax({300, 50});
  EXPECT_THAT(WorldRect(Get("Edge")), IsRect(290, 0, 10, 50));
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
  LoadYaml(OnCanvas("\n- {name: Box, components: [RectTransform: {anchor: TopRight, size: 10}]}"));
  auto& box = Get<RectTransform>("Box");
  Tweens::Move(box.Object(), {1200, 700, 0}, 0.1f);
  RunFor(0.2f);
  // The anchored position is measured from the top right corner: 1200 - 1280 = -80 and 700 - 720 =
  // -20. It is kept when the screen changes, so the object moves to 800 - 80 = 720.
  EXPECT_THAT(box.AnchoredPosition(), IsNear(Vec2(-80, -20)));
  Screen::Resize({800, 600});
  EXPECT_THAT(box.Object().Position(), IsNear(Vec3(720, 580, 0)));

  // Both are set with no frame between them, and the later one must win.
  box.Object().SetPosition({});
  box.SetAnchoredPosition({-1, -2});
  EXPECT_THAT(box.Object().Position(), IsNear(Vec3(799, 598, 0)));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherThePlaceOrTheAnchoring) {
  LoadYaml(OnCanvas(R"(
- {name: Small, components: [RectTransform: {size: 200}]}
- {name: Stays, components: [RectTransform: {anchor: StretchBottom, size: [0, 30]}]}
- {name: Follows, components: [RectTransform: {anchor: StretchBottom, size: [0, 30]}]})"));
  // Small covers x from 540 to 740. Keeping the world place leaves a strip 1280 wide; keeping the
  // local values stretches it over the new parent's 200.
  Get("Stays").SetParent(Get("Small"), Keep::World);
  Get("Follows").SetParent(Get("Small"), Keep::Local);
  EXPECT_THAT(WorldRect(Get("Stays")), IsRect(0, 0, 1280, 30));
  EXPECT_THAT(WorldRect(Get("Follows")), IsRect(540, 260, 200, 30));
}

TEST_F(RectTransformTest, TheScalerSizesTheCanvas) {
  Screen::Resize({1600, 600});
  // The screen is 4 times the reference in width and 1 time in height. Expand takes the smaller
  // scale, Shrink the larger, and an even match their geometric mean, 2, not the average of 2.5.
  // In world units the canvas still fills the screen.
  const std::pair<const char*, Vec2> cases[] = {{"mode: Expand", {1600, 600}},
                                                {"mode: Shrink", {400, 150}},
                                                {"mode: Match, match: 0.5", {800, 300}},
                                                {"mode: Constant, scaleFactor: 5", {320, 120}}};
  for (auto [fields, size] : cases) {
    LoadYaml(fmt::format(
        "- {{name: Canvas, components: [Canvas, CanvasScaler: {{reference: [400, 600], {}}}]}}",
        fields));
    EXPECT_THAT(Get<RectTransform>("Canvas").Size(), IsNear(size)) << fields;
    EXPECT_THAT(WorldRect(Get("Canvas")), IsRect(0, 0, 1600, 600)) << fields;
  }
}

TEST_F(RectTransformTest, ACameraCanvasFollowsTheViewAndASafeAreaTheScreen) {
  LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera]}
- name: Canvas
  components: [Canvas: {mode: Camera}, CanvasScaler]
  children: [{name: Safe, components: [SafeArea]}])");
  Screen::Resize({1000, 500});
  Screen::SetSafeArea({100, 0, 900, 500});
  Get("Camera").SetPosition({3, 0, -10});
  Step();
  // The camera shows 10 units over 500 pixels, so 50 pixels make a unit. The safe area's left
  // margin of 100 pixels is 2 units, from -7 to -5.
  EXPECT_THAT(WorldRect(Get("Canvas")), IsRect(-7, -5, 20, 10));
  EXPECT_THAT(WorldRect(Get("Safe")), IsRect(-5, -5, 18, 10));
  EXPECT_TRUE(Get<RectTransform>("Safe").ContainsScreenPoint({101, 250}));
  EXPECT_FALSE(Get<RectTransform>("Safe").ContainsScreenPoint({99, 250}));
}
