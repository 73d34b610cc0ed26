/*
 * Moves shapes by finger or by direct calls and checks how they fit, go back, pause and end a
 * level. Pieces come either straight from the pools, through MakeShape and MakeHole, or from a
 * level file that the field plays. Such a test writes the file, loads it, starts a level and runs
 * long enough for the pieces to appear one after another. Touches are given as world points and
 * turned into screen points. The last test checks the lookup tables without a scene.
 */
#include "engine/device/Device.h"
#include "games/shapes/CircleField.h"
#include "games/shapes/Common.h"
#include "games/shapes/Levels.h"
#include "games/shapes/MainGame.h"
#include "support/EngineTest.h"

namespace Shapes::MainGame {
namespace {

class MainGameTest : public EngineTest {
 protected:
  MainGameTest() {
    LoadYaml(std::string(CircleField) +
             "- {name: Touch, components: [Shapes.Input.TouchManager: {mLayerMask: [Default], "
             "mTapLayerMask: [9]}]}");
    GiveTheFieldItsTemplates(Get("Field"), Get("ShapeTemplates/circle"),
                             Get("HoleTemplates/circle"));
  }

  // The pool may hand out an object that was used before, so position, form and size are set anew.
  // Fly comes last and puts the shape into the mode in which a finger can take it.
  Shape& MakeShape(Vec3 position, const char* size = "M") {
    Ref<SceneObject> object = ShapePool().Allocate("circle");
    object->SetPosition(position);
    Shape& shape = *object->GetComponent<Shape>();
    shape.SetFormId("circle");
    shape.SetSizeId(size);
    shape.Fly();
    return shape;
  }
  Hole& MakeHole(Vec3 position, const char* size = "M") {
    Ref<SceneObject> object = HolePool().Allocate("circle");
    object->SetPosition(position);
    Hole& hole = *object->GetComponent<Hole>();
    hole.SetFormId("circle");
    hole.SetSizeId(size);
    return hole;
  }
  static Vec2 Screen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
  // Drags by finger from one world point to another, without lifting it.
  void Hold(Vec3 from, Vec3 to, int finger = 0) {
    Press(Screen(from), finger);
    // Ten small moves, as a real finger makes: from x -3 to 3 each is 0.6 long. The finger stays
    // down, so the caller has to release it.
    for (int i = 1; i <= 10; ++i) MoveFinger(Screen(glm::mix(from, to, i / 10.0f)), finger);
  }

  // Made by the scene that the constructor loads.
  static Common::ObjectPool& ShapePool() { return Get<Common::ObjectPool>("Field/Shapes"); }
  static Common::ObjectPool& HolePool() { return Get<Common::ObjectPool>("Field/Holes"); }
  static GameField& Field() { return Get<GameField>("Field"); }
};

TEST_F(MainGameTest, AShapeSnapsIntoItsOwnHoleAndGoesBackFromAnyOther) {
  struct Case {
    const char* name;
    const char* holeSize;
    Vec3 holeAt, dropAt;
    // The mode before the finger lifts, one step after it, and 0.6 seconds later.
    ShapeMode whileHeld, afterLetGo, aWhileAfter;
  } cases[] = {
      {"within range of its own hole",
       "M",
       {3, 2, 1},
       {3.05f, 2.05f, 0},
       ShapeMode::Fix,
       ShapeMode::Fix,
       ShapeMode::None},
      {"on a hole of another size",
       "L",
       {3, 2, 1},
       {3, 2, 0},
       ShapeMode::Drag,
       ShapeMode::Return,
       ShapeMode::Fly},
      {"let go 0.3 from its start",
       "M",
       {3, 2, 1},
       {-2.7f, -2, 0},
       ShapeMode::Drag,
       ShapeMode::Fly,
       ShapeMode::Fly},
  };
  for (const Case& c : cases) {
    Vec3 start(-3, -2, 0);
    Shape& shape = MakeShape(start);
    Hole& hole = MakeHole(c.holeAt, c.holeSize);
    int fixings = 0;
    shape.FixingEvent.Add(this, [&](Shape&, Hole& into) { fixings += &into == &hole; });
    Step();
    Hold(start, c.dropAt);
    // A shape near its own hole snaps while the finger is still down, so letting go changes
    // nothing for it.
    EXPECT_EQ(shape.Mode(), c.whileHeld) << c.name;
    Release(Screen(c.dropAt));
    Step();
    EXPECT_EQ(shape.Mode(), c.afterLetGo) << c.name;
    // One fixing is expected when the shape snapped and none otherwise; the handler counts just
    // those into this case's hole.
    EXPECT_EQ(fixings, c.whileHeld == ShapeMode::Fix) << c.name;
    RunFor(0.6f);
    EXPECT_EQ(shape.Mode(), c.aWhileAfter) << c.name;
    // A fixed shape takes the hole's x and y but stays at depth 0, although the hole lies at 1.
    Vec3 home = c.whileHeld == ShapeMode::Fix ? Vec3(c.holeAt.x, c.holeAt.y, 0) : start;
    EXPECT_THAT(shape.Object().Position(), IsNear(home, 0.01f)) << c.name;
    // Both pieces go back to their pools, so the next case does not meet them.
    ShapePool().Free(Ref<SceneObject>(&shape.Object()));
    HolePool().Free(Ref<SceneObject>(&hole.Object()));
  }
}

TEST_F(MainGameTest, ASecondFingerGrabsNothingWhileTheFirstHoldsAShape) {
  Shape& first = MakeShape({-3, -2, 0});
  Shape& second = MakeShape({3, -2, 0});
  Step();
  Hold({-3, -2, 0}, {-2, 0, 0}, 0);
  Hold({3, -2, 0}, {2, 0, 0}, 1);
  EXPECT_EQ(first.Mode(), ShapeMode::Drag);
  EXPECT_EQ(second.Mode(), ShapeMode::Fly);
  Release(Screen({-2, 0, 0}), 0);
  // The second finger is still down when the first lets go. Moving it on must not take the shape
  // it was refused before.
  MoveFinger(Screen({1, 0, 0}), 1);
  EXPECT_EQ(second.Mode(), ShapeMode::Fly);
  EXPECT_THAT(second.Object().Position(), IsNear(Vec3(3, -2, 0), 0.01f));
  Release(Screen({1, 0, 0}), 1);
}

// A bare hole touched wobbles and comes back to its size; over a hole, a finger takes the shape.
TEST_F(MainGameTest, ATouchedHoleWobblesAndAShapeOverAHoleIsTakenFirst) {
  Hole& hole = MakeHole({3, 2, 0});
  Step();
  float size = hole.Object().LocalScale().x;
  Press(Screen({3, 2, 0}));
  float largest = size;
  // The wobble has no moment known to the test, so the largest size over 20 frames is kept.
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    largest = std::max(largest, hole.Object().LocalScale().x);
  }
  Release(Screen({3, 2, 0}));
  EXPECT_GT(largest, size * 1.05f);
  RunFor(0.5f);
  EXPECT_NEAR(hole.Object().LocalScale().x, size, 1e-3f);

  // An L shape does not fit an M hole, so the drag cannot turn into a snap on the spot.
  Shape& shape = MakeShape({-3, 2, 0}, "L");
  Hole& under = MakeHole({-3, 2, 0});
  Step();
  Hold({-3, 2, 0}, {-1, 0, 0});
  EXPECT_EQ(shape.Mode(), ShapeMode::Drag);
  // The touch went to the shape alone: the hole under it keeps the size of an M hole at rest.
  EXPECT_NEAR(under.Object().LocalScale().x, size, 1e-3f);
  Release(Screen({-1, 0, 0}));
}

TEST_F(MainGameTest, AShapeHandedBackMidwayEndsNoMoveOnItsNextUse) {
  Shape& shape = MakeShape({-3, -2, 0});
  Hole& hole = MakeHole({3, 2, 1});
  int fixed = 0;
  shape.FixTo(hole, 0.2f);
  // Half of the 0.2 seconds the move takes, so the shape is handed back in the middle of it.
  RunFor(0.1f);
  ShapePool().Free(Ref<SceneObject>(&shape.Object()));
  Shape& again = MakeShape({0, 0, 0});
  // The test means something only if the pool gives out the same object again.
  ASSERT_EQ(&again, &shape);
  // If the old move were still running, its end would call this handler and carry the shape off to
  // the hole.
  again.FixedEvent.Add(this, [&] { ++fixed; });
  RunFor(0.5f);
  EXPECT_EQ(fixed, 0);
  EXPECT_EQ(again.Mode(), ShapeMode::Fly);
  EXPECT_THAT(again.Object().Position(), IsNear(Vec3(0, 0, 0), 0.01f));
}

TEST_F(MainGameTest, ReplayingWhileAStepAppearsLeavesOnlyTheNewStepAndSkipsUnknownForms) {
  std::filesystem::create_directories(LevelDownloader::LevelsPath());
  ReplaceFile(Path(LevelDownloader::LevelsPath()) / "colors.xml", AsBytes(R"(<Levels>
      <Level Id="1"><Step Id="1" IsFinal="1"><Shape Form="circle" IsHole="1"/>
        <Shape Form="circle" Color="a"/><Shape Form="circle" Color="b"/><Shape Form="circle" Color="c"/>
      </Step></Level>
      <Level Id="2"><Step Id="1"><Shape Form="blob"/><Shape Form="circle" Color="new"/></Step></Level>
      </Levels>)"));
  ASSERT_TRUE(Field().Load("Colors"));
  Field().StartLevel(1);
  RunFor(0.7f);
  // Two of the four pieces are out, so the second StartLevel comes while the first step is still
  // appearing.
  ASSERT_EQ(Field().Shapes().size() + Field().Holes().size(), 2u);
  Field().StartLevel(2);
  RunFor(3);
  // The hole and shapes of level 1 are gone, the ones still to come never appear, and the unknown
  // form "blob" is skipped without stopping the step.
  ASSERT_EQ(Field().Holes().size(), 0u);
  ASSERT_EQ(Field().Shapes().size(), 1u);
  EXPECT_EQ(Field().Shapes()[0]->ColorId(), "new");
  EXPECT_EQ(Field().Shapes()[0]->Mode(), ShapeMode::Fly);
  EXPECT_FALSE(Field().IsStepGeneration());
}

TEST_F(MainGameTest, PiecesMadeWhileTheLevelMenuIsOpenStandStillUntilItCloses) {
  std::filesystem::create_directories(LevelDownloader::LevelsPath());
  ReplaceFile(Path(LevelDownloader::LevelsPath()) / "names.xml", AsBytes(R"(<Levels>
      <Level Id="1"><Step Id="1"><Shape Form="circle" IsHole="1" MoveDirection="Left" Position="0;2"/>
        <Shape Form="circle" MoveDirection="Right" Position="0;-2"/></Step></Level></Levels>)"));
  ASSERT_TRUE(Field().Load("Names"));
  Field().StartLevel(1);
  RunFor(0.2f);
  // The step is still appearing here. Its pieces are made during the pause all the same, which is
  // the case under test.
  Field().Pause();
  RunFor(1.5f);
  ASSERT_EQ(Field().Shapes().size(), 1u);
  // The mode is Fly even though the field is paused, so the positions have to be compared to see
  // that the shape stands still.
  ASSERT_EQ(Field().Shapes()[0]->Mode(), ShapeMode::Fly);
  const SceneObject &shape = Field().Shapes()[0]->Object(), &hole = Field().Holes()[0]->Object();
  Vec3 shapeAt = shape.Position(), holeAt = hole.Position();
  RunFor(1);
  EXPECT_THAT(shape.Position(), IsNear(shapeAt, 1e-4f));
  EXPECT_THAT(hole.Position(), IsNear(holeAt, 1e-4f));
  Field().Continue();
  RunFor(0.5f);
  // After the pause each piece goes its own way from the file: the shape right, the hole left.
  EXPECT_GT(shape.Position().x, shapeAt.x + 0.2f);
  EXPECT_LT(hole.Position().x, holeAt.x - 0.2f);
}

TEST_F(MainGameTest, AFinalStepEndsTheLevelOnceTheFieldIsEmpty) {
  std::filesystem::create_directories(LevelDownloader::LevelsPath());
  ReplaceFile(Path(LevelDownloader::LevelsPath()) / "sizes.xml", AsBytes(R"(<Levels>
      <Level Id="1"><Step Id="1"><Shape Form="circle" IsHole="1" Position="0;2"/><Shape Form="circle"/></Step>
        <Step Id="2" IsFinal="1"><Shape Form="circle" IsHole="1"/><Shape Form="circle"/></Step>
        <Step Id="3"><Shape Form="circle"/></Step></Level></Levels>)"));
  ASSERT_TRUE(Field().Load("Sizes"));
  int completed = 0;
  Field().AddLevelCompleteHandler(this, [&](GameField&) { ++completed; });
  Field().StartLevel(1);
  // Step 2 is marked final, so step 3 of the file must not be played, and StepId stays at 2
  // afterwards.
  for (int stepId : {1, 2}) {
    RunFor(1.2f);
    ASSERT_EQ(Field().StepId(), stepId);
    ASSERT_EQ(Field().Shapes().size(), 1u);
    Shape& shape = *Field().Shapes()[0];
    Hole& hole = *Field().Holes()[0];
    // The fit is made by hand: FixTo moves the shape and the event tells the field, which goes on
    // once it is empty.
    shape.FixTo(hole, 0.2f);
    shape.FixingEvent(shape, hole);
    RunFor(1);
  }
  EXPECT_EQ(Field().StepId(), 2);
  EXPECT_TRUE(Field().Shapes().empty());
  EXPECT_EQ(completed, 1);
  // Two steps used one shape each and a single child is left, so step 2 leaves no second object
  // behind.
  EXPECT_EQ(ShapePool().Object().Children().size(), 1u);

  // A level past the file's end, as a stored one after a shorter file came, plays nothing.
  Field().StartLevel(7);
  RunFor(1);
  EXPECT_TRUE(Field().Shapes().empty() && Field().Holes().empty());
  EXPECT_EQ(Field().LevelCount(), 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(MainGameTest, AnchorsStandAtTheScreensEdgesAndLevelsStretchWithItsWidth) {
  Rect seen = Camera::Main()->VisibleRect();
  // The offset is added to the corner as it stands, so from the top left 1 and -1 lead inward.
  EXPECT_THAT(Field().GetAnchorPosition(Data::EntityAnchor::TopLeft, 1, -1),
              IsNear(Vec3(seen.Min().x + 1, seen.Max().y - 1, 0), 1e-4f));
  // Count names no place on the screen and gives the centre.
  EXPECT_THAT(Field().GetAnchorPosition(Data::EntityAnchor::Count, 0, 0), IsNear(Vec3(), 1e-4f));
  // x is a share of half the screen's width, so 1 / WidthShare lands on the right edge. y stays in
  // world units, and the second argument is the depth.
  EXPECT_THAT(Field().FieldPosition({1 / GameField::WidthShare, 2}, 1),
              IsNear(Vec3(seen.Max().x, 2, 1), 1e-4f));
}

}  // namespace

namespace {

TEST(ShapeTablesTest, LookUpsFallBackAndSpeedsAreNumberedInListOrder) {
  using namespace Shapes::Settings;
  ShapeColors colors;
  // An id that is not in the table gives white, and an unknown size the scale 1, so a piece still
  // shows.
  EXPECT_EQ(colors.GetColor("none"), Color(1, 1, 1, 1));
  EXPECT_EQ(ShapeSizes().GetScale("none"), 1);
  ShapeSpeeds speeds(std::vector<ShapeSpeed>(3));
  // Speeds have no ids until Generate numbers them from 1 in list order, 0.01 apart: the third
  // gets id 3 and 0.03.
  EXPECT_EQ(speeds.GetValue(1), 0);
  speeds.Generate();
  for (int id : {1, 2, 3}) EXPECT_FLOAT_EQ(speeds.GetValue(id), 0.01f * static_cast<float>(id));
  ShapeDescriptionWords words{"en", {DescriptionWord::Color, DescriptionWord::Name}};
  // With two words the valid places are 0 and 1. One before and one past them give None and do not
  // read outside the list.
  EXPECT_EQ(words.Item(-1), DescriptionWord::None);
  EXPECT_EQ(words.Item(2), DescriptionWord::None);
  EXPECT_TRUE(words.Contains(DescriptionWord::Name));
}

}  // namespace
}  // namespace Shapes::MainGame
