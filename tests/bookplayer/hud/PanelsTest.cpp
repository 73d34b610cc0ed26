/*
 * Tests the buttons that move or unfold panels, with the strip of page pictures as the main panel.
 * Books are written as YAML, and taps and drags go through screen points worked out with the
 * display's own camera. Simulated time then runs a little longer than each animation before the
 * result is checked. The strip tests share a fixture that opens the book on its first real page
 * with the panel still shut.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/controls/ButtonComponent.h"
#include "bookplayer/hud/PanelMovement.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace BookPlayer {
namespace {

// The display's strip of pages hangs from a button above the screen, and slides down by 6.
constexpr char Strip[] = R"(
  - {id: 1, type: mainmenu}
  - {id: 2, has_thumbnail: true}
  - {id: 3, has_thumbnail: true}
  - {id: 4, has_thumbnail: true, type: popup}
  - {id: 5, has_thumbnail: true}
  - id: 9
    type: hud
    nodes:
      - id: 90
        position: [20, 11]
        components:
          button:
            ui_type: PANEL
            movement: [0, -6]
            normal: {materials: [{key: ''}], vertices: [[-2, -2, 0], [2, -2, 0], [2, 2, 0], [-2, 2, 0]],
                     indices: [[0, 1, 2, 0, 2, 3]], uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]}
        nodes:
          - {id: 91, position: [-36, 6], components: {pages_panel: {size: [8, 4], step: [1, 0]}}})";

class PagesPanelTest : public BookTest {
 protected:
  void OpenStrip(const std::string& book = Strip) {
    // Scene 4 gets a picture too, so its absence from the strip comes from its being a popup and
    // not from a missing file.
    for (const char* page : {"screen-2", "screen-3", "screen-4", "screen-5"}) {
      AddPicture(page, Color(0, 0, 1));
    }
    Open(book);
    // Page 0 is scene 2, as the main menu is not counted among the pages.
    player->SwitchToPage(0);
    Settle();
  }
  SceneObject& Scroller() { return *Find(91).Object().Find("scroller"); }
  SceneObject& Thumbnail(int sceneId) { return *Scroller().Find(fmt::format("Scene-{}", sceneId)); }
  const Material& LookOf(int sceneId) {
    return *Thumbnail(sceneId).GetComponent<MeshRenderer>()->Materials().at(0);
  }
  Vec2 ScreenPointOf(SceneObject& object) {
    return Find<Scene>(9).sceneCamera->renderCamera->WorldToScreen(object.Position());
  }
  float PanelY() { return Find(90).Object().LocalPosition().y; }
  void OpenPanel() {
    TapNode(90);
    // Slightly more than the half second of the slide, so the pictures have stopped before their
    // screen points are taken.
    RunFor(0.6f);
  }
};

TEST_F(PagesPanelTest, AButtonSlidesItsPanelOpenAndShutInHalfASecond) {
  OpenStrip();
  TapNode(90);
  RunFor(0.25f);
  // The panel travels from y 11 to 11 - 6 = 5, so a quarter of a second in it must be clearly
  // between the two.
  EXPECT_GT(PanelY(), 5.f);
  EXPECT_LT(PanelY(), 10.f);
  RunFor(0.3f);
  EXPECT_NEAR(PanelY(), 5, 1e-3f);
  EXPECT_TRUE(Find(90).Object().GetComponent<PanelMovement>()->visible);
  TapNode(90);
  RunFor(0.6f);
  EXPECT_NEAR(PanelY(), 11, 1e-3f);
}

// The strip belongs to the display, which is built before the book's own pictures are loaded.
TEST_F(PagesPanelTest, HasAPictureOfEveryPageThatIsNotAMenuOrPopup) {
  OpenStrip();
  EXPECT_EQ(Scroller().ChildCount(), 3);
  for (int id : {2, 3, 5}) EXPECT_TRUE(LookOf(id).MainTexture()) << id;
  EXPECT_EQ(LookOf(2).GetFloat("_Active"), 1);
  EXPECT_EQ(LookOf(3).GetFloat("_Active"), 0);
  // Scenes 3 and 5 are neighbours, since the popup between them has no picture. Their distance is
  // the width of 8 plus the step of 1.
  EXPECT_NEAR(Thumbnail(5).LocalPosition().x - Thumbnail(3).LocalPosition().x, 9, 1e-3f);
}

TEST_F(PagesPanelTest, AShortTapOnAPictureOpensItsPageAndALongPressDoesNot) {
  OpenStrip();
  OpenPanel();
  Vec2 third = ScreenPointOf(Thumbnail(5));
  Press(third);
  // Held for 0.4 seconds, the press no longer counts as a tap. The same point tapped briefly below
  // does open the page, so the place was right.
  RunFor(0.4f);
  Release(third);
  Settle();
  EXPECT_EQ(CurrentSceneId(), 2);

  Tap(third);
  Settle();
  EXPECT_EQ(CurrentSceneId(), 5);
  RunFor(0.6f);
  // Opening a page from the strip also slides the panel shut, back to y 11.
  EXPECT_NEAR(PanelY(), 11, 1e-3f);
}

TEST_F(PagesPanelTest, ADragOnlyScrollsAndTheStripSpringsBackFromItsEnd) {
  OpenStrip();
  OpenPanel();
  Vec2 first = ScreenPointOf(Thumbnail(2));
  // The strip is already at its start, so pulling it to the right takes it beyond its end. It
  // follows the finger there and returns once let go.
  Drag(first, first + Vec2(300, 0), 0.3f);
  EXPECT_EQ(CurrentSceneId(), 2);
  EXPECT_GT(Scroller().LocalPosition().x, 0.5f);
  RunFor(1);
  EXPECT_NEAR(Scroller().LocalPosition().x, 0, 0.05f);
}

TEST_F(PagesPanelTest, ThePicturesAreDrawnInThePanelsPlaceBelowWhatLiesOverIt) {
  // The button is drawn over its strip.
  OpenStrip(ReplaceAll(Strip, "position: [20, 11]", "position: [20, 11]\n        render_order: 1"));
  OpenPanel();
  int button = Find(90).meshComponent->meshRenderer->Order();
  int panel = Find(91).meshComponent->RendererSortingOrder();
  // If the two orders were equal, the loop below could not tell which of them the pictures had
  // taken.
  ASSERT_LT(panel, button);
  for (int id : {2, 3, 5}) EXPECT_EQ(Thumbnail(id).GetComponent<MeshRenderer>()->Order(), panel);
}

using PanelToggleTest = BookTest;

TEST_F(PanelToggleTest, ATapFadesAndSpreadsTheChildrenAndASwitchPutsThemAway) {
  Open(R"(
  - {id: 1}
  - {id: 2}
  - id: 9
    type: hud
    nodes:
      - id: 90
        components:
          button:
            ui_type: TOGGLE_PANEL
            fade_type: 1
            normal: {materials: [{key: ''}], vertices: [[-2, -2, 0], [2, -2, 0], [2, 2, 0], [-2, 2, 0]],
                     indices: [[0, 1, 2, 0, 2, 3]], uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]}
        nodes: [{id: 91, box: [1, 1], position: [0, 5]}, {id: 92, box: [1, 1], position: [5, 0]}])");
  player->SwitchToPage(0);
  Settle();
  // Folded, the children are transparent and lie on the button's own position. The tap takes them
  // to the places given in the book, and the page switch brings them back.
  EXPECT_EQ(Find(91).Opacity(), 0);
  EXPECT_THAT(Find(92).Object().LocalPosition(), IsNear(Vec3(0)));
  TapNode(90);
  RunFor(0.3f);
  EXPECT_EQ(Find(91).Opacity(), 1);
  EXPECT_THAT(Find(92).Object().LocalPosition(), IsNear(Vec3(5, 0, 0)));
  player->NextPage();
  Settle();
  RunFor(0.3f);
  EXPECT_EQ(Find(92).Opacity(), 0);
  EXPECT_THAT(Find(92).Object().LocalPosition(), IsNear(Vec3(0)));
}

}  // namespace
}  // namespace BookPlayer
