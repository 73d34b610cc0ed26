/*
 * Background pictures are checked as they slide between a waiting place off the screen and a
 * target point, and as they fade in and out with a section of pages. The controller picks a set by
 * its index and sends the previous one back, while each set's animation moves its own pictures.
 * The tests let time run for a little longer than a movement takes and then compare exact
 * positions, so a slower animation would need longer waits here.
 */
#include "games/coloring/book/Backgrounds.h"
#include "games/coloring/book/PaintPage.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

// Two sets of two pictures, each waiting beyond the left edge for its place.
class BackgroundsTest : public EngineTest {
 protected:
  // Set B reuses the components and children of A through YAML anchors. Names such as One and
  // Places/One therefore have to be found within each set, or B would move the pictures of A.
  BackgroundsTest() {
    LoadYaml(R"(
- name: Behind
  components:
    - Canvas
    - ColoringBook.BackgroundObjectsController: {objects: [A, B]}
  children:
    - name: A
      components: &set
        - RectTransform: {anchor: Stretch}
        - ColoringBook.BackgroundObjectsAnimation:
            animationObjects: [{animateObject: One, targetPoint: Places/One}, {animateObject: Two, targetPoint: Places/Two}]
      children: &pictures
        - name: Places
          components: [RectTransform: {anchor: Stretch}]
          children:
            - {name: One, components: [RectTransform: {anchor: Left, position: [100, 50]}]}
            - {name: Two, components: [RectTransform: {anchor: Left, position: [150, -80]}]}
        - {name: One, components: [RectTransform: {anchor: Left, size: 50, position: [-300, 50]}, Image]}
        - {name: Two, components: [RectTransform: {anchor: Left, size: 50, position: [-300, -80]}, Image]}
    - {name: B, components: *set, children: *pictures}
)");
    Step();
  }
  static Vec2 At(const std::string& path) {
    return Get<RectTransform>("Behind/" + path).AnchoredPosition();
  }
  static BackgroundObjectsController& Controller() {
    return Get<BackgroundObjectsController>("Behind");
  }
};

TEST_F(BackgroundsTest, TheChosenSetSlidesInAndTheOneThatWasInGoesBackStillShown) {
  // The number is the place in the controller's objects list, so 0 is A and 1 is B.
  Controller().SetActiveBgObjetcs(0);
  RunFor(0.7f);
  EXPECT_EQ(At("A/One"), Vec2(100, 50));
  EXPECT_EQ(At("A/Two"), Vec2(150, -80));
  EXPECT_EQ(At("B/One"), Vec2(-300, 50));

  Controller().SetActiveBgObjetcs(1);
  RunFor(0.7f);
  // Each picture returns to its own starting point, not to a common one: One to a height of 50 and
  // Two to -80.
  EXPECT_EQ(At("A/One"), Vec2(-300, 50));
  EXPECT_EQ(At("A/Two"), Vec2(-300, -80));
  EXPECT_TRUE(Get("Behind/A/One").IsActive());
  EXPECT_EQ(At("B/Two"), Vec2(150, -80));
}

TEST_F(BackgroundsTest, ASetThatIsInStaysInWhenAskedAgainAndOneThatIsOutStaysOut) {
  auto& set = Get<BackgroundObjectsAnimation>("Behind/A");
  // The set has not come in yet, so sending it away must not move it from where it waits.
  set.OnDisableAnimation();
  RunFor(0.1f);
  EXPECT_EQ(At("A/One"), Vec2(-300, 50));

  set.OnAnimationObjects();
  RunFor(0.7f);
  // Asked again, the pictures neither jump back to where they waited nor slide in anew.
  set.OnAnimationObjects();
  // One frame is too short for a whole slide, so a picture that had started anew would be caught
  // on its way.
  Step();
  EXPECT_EQ(At("A/One"), Vec2(100, 50));
  EXPECT_TRUE(Get("Behind/A/One").IsActive());
}

using SectionBackgroundTest = EngineTest;

TEST_F(SectionBackgroundTest, TheSectionsPicturesTakeItsShadeFadeInAndGoWithTheLastTile) {
  LoadYaml(R"(
- name: Behind
  components: [Canvas]
  children:
    - name: Set
      active: false
      components:
        - RectTransform: {anchor: Stretch}
        - ColoringBook.BackgroundObjectsAnimation: {animationObjects: [{animateObject: Paw, targetPoint: Place}]}
      children:
        - {name: Place, components: [RectTransform: {position: [10, 10]}]}
        - {name: Paw, active: false, components: [RectTransform: {size: 40}, Image]}
- name: Pages
  components: [ColoringBook.SectionOfPages: {pagesContainer: ., colorBgObjects: [0.2, 0.4, 0.6, 1], bgParent: /Behind/Set, bgObject: /Behind/Set}]
  children:
    - {name: A, components: [ColoringBook.IconButtonController]}
)");
  auto& section = Get<SectionOfPages>("Pages");
  section.ShowChildTransforms();
  // The picture takes the red, green and blue of the shade but starts with alpha 0, although the
  // shade's own alpha is 1, so that it can fade in.
  section.PaintBgObject(section.colorBgObjects);
  auto& paw = Get<canvas::Image>("Behind/Set/Paw");
  EXPECT_EQ(paw.GetColor(), Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_TRUE(Get("Behind/Set").IsActive());
  // Fades to an alpha of 1 over half a second; the Paw, inactive in the scene, has to be switched
  // on for it to be seen.
  section.ToggleBgObject(1, 0.5f);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(paw.Alpha(), 1);
  EXPECT_TRUE(Get("Behind/Set/Paw").IsActive());

  section.HideChildTransforms();
  RunFor(0.3f);
  // The set must outlast the call that hides the tiles: it is still on after 0.3 seconds and off
  // by 0.5.
  EXPECT_TRUE(Get("Behind/Set").IsActive());
  RunFor(0.2f);
  EXPECT_FALSE(Get("Behind/Set").IsActive());
}

}  // namespace
