/*
 * Plays rounds of the extra game's GameField in a small scene, where shapes fall from one spawn
 * point past holes set at three points, and checks how they are paired, lost, scored and replaced.
 * Load fills the pools and lists before it switches the field on; the tests then let time run and
 * read the field's lists and event counts. Two further tests need no scene and cover text
 * conversions and banner lists.
 */
#include "games/shapes/Common.h"
#include "games/shapes/ExtraGame.h"
#include "games/shapes/MainGame.h"
#include "support/EngineTest.h"

namespace Shapes::ExtraGame {
namespace {

class ExtraGameTest : public EngineTest {
 protected:
  // The round starts on the field's first frame, so the configuration goes in before it.
  void Load(std::shared_ptr<ExtraGameEvolution> evolution = nullptr) {
    // Field stays inactive while the pools and lists are still empty. Its trigger box is 1 high
    // and centred on y -8, so shapes falling from y 4 meet its top at -7.5, below the holes at -3.
    LoadYaml(R"(
      - {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 5}]}
      - name: Templates
        active: false
        children:
          - {name: circle, tag: Shape, components: [CircleCollider: {radius: 0.5}, Body: {type: Kinematic}, Shapes.MainGame.Shape]}
          - {name: square, tag: Shape, components: [CircleCollider: {radius: 0.5}, Body: {type: Kinematic}, Shapes.MainGame.Shape]}
      - name: HoleTemplates
        active: false
        children:
          - {name: circle, tag: Hole, layer: 9, components: [CircleCollider: {radius: 0.5}, Shapes.MainGame.Hole]}
          - {name: square, tag: Hole, layer: 9, components: [CircleCollider: {radius: 0.5}, Shapes.MainGame.Hole]}
      - {name: Spawn, position: [0, 4]}
      - {name: Point0, position: [-3, -3]}
      - {name: Point1, position: [3, -3]}
      - {name: Point2, position: [0, -3]}
      - name: Field
        active: false
        position: [0, -8]
        components:
          - BoxCollider: {size: [40, 1], trigger: true}
          - Shapes.ExtraGame.GameField: {mShapePool: /Shapes, mHolePool: /Holes, mShapeScale: 1, _SpawnPoints: [/Spawn], _HolePoints: [/Point0, /Point1, /Point2]}
      - {name: Shapes, components: [Shapes.Common.ObjectPool]}
      - {name: Holes, components: [Shapes.Common.ObjectPool]}
    )");
    auto catalog = [](const char* a, const char* b) {
      return std::make_shared<Settings::TemplateCatalog>(
          std::vector{Ref<SceneObject>(&Get(a)), Ref<SceneObject>(&Get(b))});
    };
    Get<Common::ObjectPool>("Shapes").SetTemplates(catalog("Templates/circle", "Templates/square"));
    Get<Common::ObjectPool>("Holes").SetTemplates(
        catalog("HoleTemplates/circle", "HoleTemplates/square"));
    // The form names match the template names, so each form has both a shape and a hole in the
    // pools. A test that passes no evolution gives the field a null one.
    Field().SetLists(
        std::make_shared<ExtraGameForms>(std::vector<std::string>{"circle", "square"}),
        std::make_shared<ExtraGameColors>(std::vector{Color(1, 0, 0, 1), Color(0, 0, 1, 1)}),
        evolution);
    Get("Field").SetActive(true);
  }
  static GameField& Field() { return Get<GameField>("Field"); }
};

TEST_F(ExtraGameTest, ARoundStartsWithTwoHolesAndEachStepAppliesOnceAtItsSpawnCount) {
  // An Id is the spawn count at which a step applies. The step with Id 0 never comes due, so its 5
  // extra forms must not show.
  ExtraGameStep grow, shrink, never;
  grow.Id = 3, grow.FormCountDelta = 1;
  shrink.Id = 4, shrink.HoleCountDelta = -1;
  never.Id = 0, never.FormCountDelta = 5;
  auto evolution = std::make_shared<ExtraGameEvolution>(std::vector{never, grow, shrink});
  evolution->StartFormCount = 1;
  Load(evolution);
  int changes = 0;
  Field().FormCountChangeEvent.Add(this, [&] { ++changes; });
  RunFor(1.1f);
  ASSERT_EQ(Field().Holes().size(), 2u);
  EXPECT_EQ(Field().HolePoints()[0], Field().Holes()[0]);
  EXPECT_EQ(Field().HolePoints()[1], Field().Holes()[1]);
  EXPECT_FALSE(Field().HolePoints()[2]);
  // The first shapes copy the holes they are paired with.
  ASSERT_EQ(Field().Shapes().size(), 1u);
  EXPECT_EQ(Field().Shapes()[0]->GetHole()->GetShape(), Field().Shapes()[0]);
  EXPECT_EQ(Field().Shapes()[0]->FormId(), Field().Shapes()[0]->GetHole()->FormId());

  // One shape is out by 1.1 s and 2.1 s is enough for each further one, so 6.3 s brings the count
  // to 4. The step at 3 takes the forms from 1 to 2.
  RunFor(2.1f * 3);
  EXPECT_EQ(Field().ShapeSpawnCount(), 4);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Field().ShapeFormCount(), 2);
  EXPECT_EQ(Field().HolesCount(), 2);
}

TEST_F(ExtraGameTest, ALostShapeTakesItsHoleAndANewOneFillsTheLowestPoint) {
  Load();
  int lost = 0;
  Field().ShapeLostEvent.Add(this, [&] { ++lost; });
  RunFor(1.1f);
  Ref<Shape> first = Field().Shapes().at(0);
  Ref<Hole> itsHole = first->GetHole();
  ASSERT_EQ(Field().HolePoints()[0], itsHole);
  // From 4 down to the field's edge at 3 units a second.
  RunUntil([&] { return lost > 0; }, 6);
  EXPECT_EQ(lost, 1);
  RunFor(0.6f);
  // The lost shape's hole stood at point 0. A refill at point 2 would also give two holes, so the
  // points are checked too.
  ASSERT_EQ(Field().Holes().size(), 2u);
  EXPECT_TRUE(Field().HolePoints()[0]);
  EXPECT_TRUE(Field().HolePoints()[1]);
  EXPECT_TRUE(std::ranges::find(Field().Shapes(), first) == Field().Shapes().end());
}

TEST_F(ExtraGameTest, AShapeFittedIntoAnotherLikeHoleScoresAndTakesThatHoleAway) {
  auto evolution = std::make_shared<ExtraGameEvolution>(std::vector<ExtraGameStep>{});
  // With one form and one colour both holes look alike, so the shape fits the one it was not
  // paired with.
  evolution->StartFormCount = evolution->StartColorCount = 1;
  Load(evolution);
  int scored = 0;
  Field().ShapeFixedEvent.Add(this, [&] { ++scored; });
  RunFor(1.1f);
  ASSERT_EQ(Field().Shapes().size(), 1u);
  Ref<Shape> shape = Field().Shapes()[0];
  Ref<Hole> own = shape->GetHole();
  Ref<Hole> other = Field().Holes()[0] == own ? Field().Holes()[1] : Field().Holes()[0];
  size_t otherPoint = Field().HolePoints()[0] == other ? 0 : 1;
  shape->FixTo(*other, 0.2f);
  // Raising the event by hand makes the field score without a finger dragging the shape.
  shape->FixingEvent(*shape, *other);
  EXPECT_EQ(scored, 1);
  EXPECT_EQ(other->GetShape(), shape);
  EXPECT_FALSE(own->GetShape());
  RunFor(0.8f);
  // The hole it went into is gone and filled anew; the one it left waits for the next shape.
  EXPECT_TRUE(std::ranges::find(Field().Holes(), own) != Field().Holes().end());
  // Only 1.9 s have passed, so the second shape is not out yet.
  EXPECT_TRUE(Field().Shapes().empty());
  ASSERT_TRUE(Field().HolePoints()[otherPoint]);
  EXPECT_NE(Field().HolePoints()[otherPoint], own);
}

TEST_F(ExtraGameTest, ARestartedRoundSpawnsAtItsOwnPaceOnly) {
  Load();
  RunFor(0.1f);
  Field().StopGame();
  Field().StartGame();
  Field().StartGame();
  RunFor(9);
  // The second StartGame must not add a second spawner: two side by side would count about twice
  // as many in 9 s.
  EXPECT_EQ(Field().ShapeSpawnCount(), 5);
}

TEST_F(ExtraGameTest, WhilePausedNothingSpawnsOrMoves) {
  Load();
  RunFor(1.1f);
  Field().Pause();
  int spawned = Field().ShapeSpawnCount();
  Vec3 at = Field().Shapes().at(0)->Object().Position();
  RunFor(5);
  EXPECT_EQ(Field().ShapeSpawnCount(), spawned);
  EXPECT_EQ(Field().Shapes().at(0)->Object().Position(), at);
  Field().Continue();
  RunFor(2.1f);
  EXPECT_GT(Field().ShapeSpawnCount(), spawned);
}

TEST(ShapesMiscTest, ColoursAndSystemTextsConvert) {
  using namespace Shapes::Common;
  Color color = Misc::HexToColor("FF8000");
  EXPECT_FLOAT_EQ(color.r, 1);
  // 80 in hex is 128, so green is 128 / 255, about 0.502.
  EXPECT_NEAR(color.g, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(color.b, 0);
  EXPECT_FLOAT_EQ(color.a, 1);
  EXPECT_EQ(Misc::ColorToHex(Color(1, 128 / 255.0f, 0, 0.5f)), "FF8000");
  // The text is cut at a slash with spaces around it, and the space before it goes too; a slash
  // without spaces leaves the text whole.
  for (auto [text, cut] : {std::pair{"Debian 12 / Linux 6.1", "Debian 12"},
                           {"Plain", "Plain"},
                           {"a/b", "a/b"},
                           {"/x", "/x"}}) {
    EXPECT_EQ(Misc::GetOperationSystemInfo(text), cut) << text;
  }
  EXPECT_EQ(GameField::ColorId(Color(1, 0.5f, 0, 1)), "RGBA(1.000, 0.500, 0.000, 1.000)");
}

// The keys must match letter for letter, the spelling of marketingBannersLocolized included. A key
// left out, like the second item's url, leaves its field empty.
TEST(ShapesMiscTest, BannerListsReadUnderTheirPublishedNames) {
  auto banners = FromJson<Banner::Json::Container>(Json::Parse(R"({"marketingBannersLocolized": [
      {"bannersLocalized": [{"language": "de", "imagePath": "b/de.png", "url": "https://x/de"},
                            {"language": "en"}]}]})"));
  ASSERT_EQ(banners.marketingBannersLocolized.size(), 1u);
  const auto& items = banners.marketingBannersLocolized[0].bannersLocalized;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].imagePath, "b/de.png");
  EXPECT_EQ(items[0].url, "https://x/de");
  EXPECT_EQ(items[1].language, "en");
  EXPECT_EQ(items[1].url, "");
}

}  // namespace
}  // namespace Shapes::ExtraGame
