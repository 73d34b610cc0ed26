/*
 * Checks colouring by tap, which fills the whole picture, and by brush, which paints into a layer
 * of its own. The book starts with red chosen and a white sheet, so colours read back from the
 * material or layer show what was painted. Both cases end with a page reset, which must bring the
 * white back.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/drawing/MeshComponent.h"

namespace BookPlayer {
namespace {

using ColoringActionTest = BookTest;

// A white sheet of 3 by 3 units, some 75 pixels on the screen, whose paint layer is 100 by 100.
constexpr char Sheet[] = R"(
  - id: 1
    nodes:
      - id: 10
        components:
          mesh:
            materials: [{key: paper}]
            vertices: [[-1.5, -1.5, 0], [1.5, -1.5, 0], [1.5, 1.5, 0], [-1.5, 1.5, 0]]
            indices: [[0, 1, 2, 0, 2, 3]]
            uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]
    actions:
      - {id: 2, type: SetColor, color: "#ff0000", autostart: true}
      - {id: 3, type: Coloring, objects: [10], autostart: true, watch: [Start, Changed, Complete],
         %s}
      - {id: 4, type: SetBrush, radius: 40, hardness: 10})";

// The keys given here choose between filling and painting with a brush.
std::string SheetWith(std::string_view keys) {
  std::string book = Sheet;
  return book.replace(book.find("%s"), 2, keys);
}

TEST_F(ColoringActionTest, ATapFillsThePictureOnceWithTheChosenColour) {
  AddFile("paper.png", Image({200, 200}, {255, 255, 255, 255}).EncodePng());
  Open(SheetWith("unique: false"));
  const Material& paper = *Find(10).meshComponent->MaterialsClone().at(0);
  TapNode(10);
  EXPECT_EQ(Fired(), "3.Start 3.Changed 3.Complete");
  // The fill fades in: it is under way after 0.1 seconds and finished by 0.3.
  RunFor(0.1f);
  EXPECT_GT(paper.GetFloat("_Transition"), 0.f);
  EXPECT_LT(paper.GetFloat("_Transition"), 1.f);
  RunFor(0.2f);
  EXPECT_EQ(paper.GetFloat("_Transition"), 1.f);
  EXPECT_EQ(paper.GetVector("_Color"), Vec4(1, 0, 0, 1));
  // The sheet is already red, so this tap starts and completes without a Changed.
  TapNode(10);
  EXPECT_EQ(Fired(), "3.Start 3.Complete");

  player->ResetScene();
  Settle();
  EXPECT_EQ(Find(10).meshComponent->MaterialsClone().at(0)->GetVector("_Color"), Vec4(1));
}

TEST_F(ColoringActionTest, ABrushPaintsHalfwayAtItsMiddleAndNothingBeyondItsRadius) {
  AddFile("paper.png", Image({200, 200}, {255, 255, 255, 255}).EncodePng());
  Open(SheetWith("brush: true"));
  auto layer = [&] {
    return Find(10).meshComponent->MaterialsClone().at(0)->GetTexture("_AnimationTex");
  };
  // Stops the test here if there is no layer, since the next line reads through it.
  ASSERT_TRUE(layer());
  ASSERT_EQ(layer()->Size(), Vec2Int(100, 100));
  auto dab = [&] {
    Press(ScreenPointOf(10));
    Release(ScreenPointOf(10));
    RunFor(0.5f);
    return layer()->Pixels();
  };
  // The default brush goes halfway at its middle.
  EXPECT_EQ(dab().At(50, 50), Color32(255, 127, 127, 255));
  EXPECT_EQ(Fired(), "");

  // A hard brush of 40 pixels, some 54 of the layer's, paints fully up to nine tenths of that.
  Invoke(4);
  Image painted = dab();
  // These points lie at most 45 pixels from the middle, inside the fully painted part of about 48.
  // The corners checked below are some 70 away, beyond the radius of 54.
  for (Vec2Int at : {Vec2Int(50, 50), Vec2Int(50, 95), Vec2Int(5, 50)}) {
    EXPECT_EQ(painted.At(at.x, at.y), Color32(255, 0, 0, 255)) << at.x << "," << at.y;
  }
  EXPECT_EQ(painted.At(0, 0), Color32(255, 255, 255, 255));
  EXPECT_EQ(painted.At(99, 99), Color32(255, 255, 255, 255));

  player->ResetScene();
  Settle();
  EXPECT_EQ(layer()->Pixels().At(50, 50), Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace BookPlayer
