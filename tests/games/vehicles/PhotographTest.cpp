#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/view/Camera.h"
#include "games/vehicles/photo/Photograph.h"
#include "support/EngineTest.h"

namespace {

using Vehicles::Reusable::Photograph;

constexpr std::string_view Overlay = R"(
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera]
- name: Overlay
  components: [Canvas]
  children:
    - name: Backlayer
      components: [RectTransform: {anchor: Stretch}, Image]
    - name: Photo
      components: [RectTransform: {size: [600, 470]}, Image]
      children:
        - {name: Picture, components: [RectTransform: {size: [544, 408]}, RawImage]}
    - name: Flash
      components: [RectTransform: {anchor: Stretch}, Image]
    - name: Photograph
      components:
        - Photograph:
            flash: /Overlay/Flash
            image: /Overlay/Photo/Picture
            photo: /Overlay/Photo
            backlayer: /Overlay/Backlayer
            bgStartColor: "#ff0000"
            bgEndColor: "#0000ff"
)";

class PhotographTest : public EngineTest {
 protected:
  PhotographTest() { Screen::Resize({1280, 720}); }

  static float PhotoY() { return RectTransform::Of(Get("Overlay/Photo")).AnchoredPosition().y; }
  static canvas::Image& Backlayer() { return Get<canvas::Image>("Overlay/Backlayer"); }
};

// The snapshot has its own size whatever the screen's; it comes up from a screen's height below
// in 1 s, on a background that fades in over 1 s and then changes colour over `hold`.
TEST_F(PhotographTest, APhotoFlashesSlidesUpAndLeavesUpwardsThenRunsItsLeavingOnce) {
  LoadYaml(Overlay);
  EXPECT_FALSE(Get("Overlay/Photo").IsActiveSelf());
  auto& photo = Get<Photograph>("Overlay/Photograph");
  photo.ShowPhoto(0, 4);
  EXPECT_TRUE(Get("Overlay/Flash").IsActiveSelf());
  EXPECT_TRUE(Get("Overlay/Photo").IsActiveSelf());
  EXPECT_FLOAT_EQ(PhotoY(), -720);
  ASSERT_TRUE(photo.Snapshot());
  EXPECT_EQ(photo.Snapshot()->Size(), Vec2Int(1024, 768));
  RunFor(0.5f);
  EXPECT_GT(PhotoY(), -720);
  EXPECT_LT(PhotoY(), 0);
  RunFor(0.55f);
  EXPECT_FLOAT_EQ(PhotoY(), 0);
  EXPECT_FALSE(Get("Overlay/Flash").IsActiveSelf());
  EXPECT_FLOAT_EQ(Backlayer().GetColor().a, 1);
  RunFor(4.1f);
  EXPECT_NEAR(Backlayer().GetColor().b, 1, 1e-3f);
  EXPECT_NEAR(Backlayer().GetColor().r, 0, 1e-3f);

  int first = 0, second = 0, completed = 0;
  photo.SetOnOutAction({this, [&] { ++first; }});
  photo.SetOnOutAction({this, [&] { ++second; }});
  photo.HidePhoto(0, {this, [&] { ++completed; }});
  RunFor(0.25f);
  EXPECT_GT(PhotoY(), 0);
  RunFor(0.3f);
  EXPECT_FALSE(Get("Overlay/Photo").IsActiveSelf());
  EXPECT_FALSE(Get("Overlay/Backlayer").IsActiveSelf());
  EXPECT_FLOAT_EQ(PhotoY(), 720);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(photo.HasOnOutAction());
}

// After a delay the snapshot, the flash and the slide come together: no empty frame comes up first.
TEST_F(PhotographTest, ADelayedPhotoComesUpWithItsSnapshot) {
  LoadYaml(Overlay);
  auto& photo = Get<Photograph>("Overlay/Photograph");
  photo.ShowPhoto(2, 4);
  RunFor(1.9f);
  EXPECT_FALSE(Get("Overlay/Photo").IsActiveSelf());
  EXPECT_FALSE(Get("Overlay/Backlayer").IsActiveSelf());
  EXPECT_FALSE(photo.Snapshot());
  RunFor(0.2f);
  EXPECT_TRUE(Get("Overlay/Flash").IsActiveSelf());
  EXPECT_TRUE(Get("Overlay/Photo").IsActiveSelf());
  EXPECT_TRUE(photo.Snapshot());
  EXPECT_LT(PhotoY(), 0);
  RunFor(1.05f);
  EXPECT_FLOAT_EQ(PhotoY(), 0);

  // Sent away before its delay is up, it never comes up.
  photo.HidePhoto(0);
  RunFor(0.6f);
  photo.ShowPhoto(1, 4);
  photo.HidePhoto(0);
  RunFor(1.5f);
  EXPECT_FALSE(Get("Overlay/Photo").IsActiveSelf());
  EXPECT_FALSE(Get("Overlay/Backlayer").IsActiveSelf());
}

TEST_F(PhotographTest, ASecondPhotographRemovesItselfAndTheFirstTakesTheCalls) {
  LoadYaml(std::string(Overlay) + R"(
- name: Another
  components: [Photograph]
)");
  Step();
  EXPECT_THROW(Get("Another"), std::out_of_range);
  EXPECT_EQ(Photograph::instance.Get(), &Get<Photograph>("Overlay/Photograph"));
}

// The whole sequence: the photo is up 0.4 s after the flash, the action runs once the background
// has changed, and it is all gone 1.5 s later.
TEST_F(PhotographTest, TakingAPhotoRunsTheWholeSequence) {
  LoadYaml(Overlay);
  auto& photo = Get<Photograph>("Overlay/Photograph");
  int background = 0, gone = 0;
  photo.SetOnOutAction({this, [&] { ++gone; }});
  photo.TakePhoto(0.5f, 2, {this, [&] { ++background; }});
  RunFor(0.45f);
  EXPECT_FALSE(Get("Overlay/Flash").IsActiveSelf());
  RunFor(0.1f);
  EXPECT_TRUE(Get("Overlay/Flash").IsActiveSelf());
  EXPECT_FALSE(Get("Overlay/Photo").IsActiveSelf());
  RunFor(0.4f);
  EXPECT_TRUE(Get("Overlay/Photo").IsActiveSelf());
  RunFor(2);
  EXPECT_EQ(background, 1);
  EXPECT_EQ(gone, 0);
  RunFor(1.6f);
  EXPECT_FALSE(Get("Overlay/Photo").IsActiveSelf());
  EXPECT_EQ(gone, 1);
}

}  // namespace
