#include "engine/render/Texture.h"
#include "engine/render/view/Camera.h"
#include "games/cars/garage/Departments.h"
#include "games/cars/garage/GarageController.h"
#include "games/cars/garage/Stickers.h"
#include "kit/painting/RidadUduzu.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car of 4 × 2 units in the middle, free to move as in the garage, and a sticker below it.
class GarageStickersTest : public EngineTest {
 protected:
  GarageStickersTest() {
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}, ColliderRaycaster, EventSystem]}
- {name: Car, tag: Car, components: [Body: {gravityScale: 0}, BoxCollider: {size: [4, 2]}]}
- {name: Star, position: [0, -4], components: [CircleCollider: {radius: 0.5}, Cars.DragableSticker: {yOffset: 0}]}
)",
             "Garage_Test");
    Step();
  }

  static Vec2 Screen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

  void Carry(Vec3 to) {
    Vec2 from = Screen(Get("Star").Position()), target = Screen(to);
    Press(from);
    for (int i = 1; i <= 10; ++i) MoveFinger(glm::mix(from, target, i / 10.0f));
    for (int i = 0; i < 20; ++i) MoveFinger(target + Vec2(i % 2, 0));
    Release(target);
  }
};

TEST_F(GarageStickersTest, AStickerLetGoOnTheCarIsStampedAndOneBesideItFalls) {
  Carry({1, 0.5f, 0});
  EXPECT_EQ(DragableSticker::stickersStack, 1);
  // Carried over it, the sticker has not pushed the car away.
  EXPECT_NEAR(glm::length(Get("Car").Position()), 0, 0.01f);
  RunFor(0.6f);
  EXPECT_EQ(DragableSticker::stickersStack, 0);
  EXPECT_FALSE(Exists("Star"));
  EXPECT_TRUE(LogText().find("Ridad Uduzu is null!") != std::string::npos);
}

TEST_F(GarageStickersTest, AStickerLetGoBesideTheCarFalls) {
  Carry({0, 3, 0});
  RunFor(1.4f);
  EXPECT_EQ(DragableSticker::stickersStack, 0);
  EXPECT_NEAR(Get("Star").Position().y, -11, 0.01f);
}

// A load in the middle of a stamp cuts its animation short, so the stamp is never counted out; the
// next garage forgets it, and its wheels department still takes the finger off the paint.
TEST_F(GarageStickersTest, TheNextGarageForgetsAStampThatALoadCutShort) {
  Carry({1, 0.5f, 0});
  ASSERT_EQ(DragableSticker::stickersStack, 1);
  LoadYaml(R"(
- {name: Controller, components: [GarageController]}
- {name: Canvas, components: [RidadUduzu]}
- {name: Paint, components: [Cars.PaintDepartment: {ridadUduzu: /Canvas}]}
- {name: Wheels, components: [Cars.WheelDepartment]}
)",
           "Garage_Next");
  Step(2);
  Get<WheelDepartment>("Wheels").PrepareCar();
  RunFor(0.5f);
  EXPECT_FALSE(Get<PaintCanvas>("Canvas").IsEnabled());
}

// Two designs won: the free board offers the last won first, then the one before, then its own.
TEST_F(GarageStickersTest, AFreeBoardOffersTheDesignsWonLastWonFirstThenItsOwn) {
  UseBuiltContent();
  Utils::UserPrefs::UserPreferences::Instance()->SetEarnedStickersAmout(2);
  LoadYaml(R"(
- name: Board
  components:
    - Cars.StickerPlatform:
        stickerType: Earned
        _isFree: true
        stickerPrefabs: [cars/stickers/CarsStickerStar]
        _extendedStickerPrefabs: [cars/stickers/CarsStickerCrown, cars/stickers/CarsStickerButterfly, cars/stickers/CarsStickerBeetle]
)",
           "Garage_Test");
  Step();
  EXPECT_TRUE(Exists("CarsStickerButterfly(Clone)"));
  std::vector<std::string> queue;
  for (const TemplateKey& each : Get<StickerPlatform>("Board").Queue()) queue.push_back(each.key);
  EXPECT_THAT(
      queue, testing::ElementsAre("cars/stickers/CarsStickerCrown", "cars/stickers/CarsStickerStar",
                                  "cars/stickers/CarsStickerButterfly"));
}

// Two cars, each with its own canvas of 4 × 2 units, and a pond's canvas lying apart from them,
// which only a ray into the scene finds. A sticker of the second kind is stamped into the canvas
// of the car under the finger; the pond's design looks only along the ray, and the others never
// find the pond.
class GarageSecondStickerTest : public EngineTest {
 protected:
  GarageSecondStickerTest() {
    UseBuiltContent();
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}, ColliderRaycaster, EventSystem]}
- {name: Left, tag: Car, position: [-4, 2], components: [BoxCollider: {size: [4, 2]}], children: [{name: Canvas, components: [RidadUduzu]}]}
- {name: Right, tag: Car, position: [4, 2], components: [BoxCollider: {size: [4, 2]}], children: [{name: Canvas, components: [RidadUduzu]}]}
- {name: Pond, position: [0, -1.5, 1], components: [RidadUduzu, BoxCollider3D: {size: [4, 2, 0.1]}]}
- {name: Star1, position: [-6, -4], components: [CircleCollider: {radius: 0.4}, Cars.DraggableSticker: {key: Star, yOffset: 0}]}
- {name: Star2, position: [-2, -4], components: [CircleCollider: {radius: 0.4}, Cars.DraggableSticker: {key: Star, yOffset: 0}]}
- {name: Lily1, position: [2, -4], components: [CircleCollider: {radius: 0.4}, Cars.DraggableSticker: {key: LageLily, yOffset: 0}]}
- {name: Lily2, position: [6, -4], components: [CircleCollider: {radius: 0.4}, Cars.DraggableSticker: {key: LageLily, yOffset: 0}]}
)",
             "Garage_Test");
    for (const char* canvas : {"Left/Canvas", "Right/Canvas", "Pond"}) {
      auto texture = Texture::Create(Image({400, 200}, White));
      Get<PaintCanvas>(canvas).SetPaintTexture(texture);
      _textures[canvas] = texture;
    }
    Image red({2, 2}, {255, 0, 0, 255});
    for (const char* sticker : {"Star1", "Star2", "Lily1", "Lily2"})
      Get<DraggableSticker>(sticker).stickerTexture = Texture::Create(red);
    Step();
  }

  static constexpr Color32 White{255, 255, 255, 255};

  int Painted(const char* canvas) {
    int count = 0;
    for (Color32 pixel : _textures[canvas]->Pixels().Pixels()) count += pixel != White;
    return count;
  }

  void Carry(const char* sticker, Vec3 to) {
    auto screen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); };
    Vec2 from = screen(Get(sticker).Position()), target = screen(to);
    Press(from);
    for (int i = 1; i <= 10; ++i) MoveFinger(glm::mix(from, target, i / 10.0f));
    for (int i = 0; i < 20; ++i) MoveFinger(target + Vec2(i % 2, 0));
    Release(target);
  }

  std::map<std::string, std::shared_ptr<Texture>> _textures;
};

TEST_F(GarageSecondStickerTest, AStickerIsStampedIntoTheCanvasUnderTheFingerOrFalls) {
  struct Case {
    const char* sticker;
    Vec3 to;
    const char* stamped;  // none: it falls
  };
  for (const Case& c :
       {Case{"Star1", {4.5f, 2, 0}, "Right/Canvas"}, Case{"Star2", {0, -1.5f, 0}, nullptr},
        Case{"Lily1", {0.5f, -1.5f, 0}, "Pond"}, Case{"Lily2", {0, 3.5f, 0}, nullptr}}) {
    SCOPED_TRACE(fmt::format("{} to {}, {}", c.sticker, c.to.x, c.to.y));
    std::map<std::string, int> before;
    for (auto& [canvas, texture] : _textures) before[canvas] = Painted(canvas.c_str());
    Carry(c.sticker, c.to);
    EXPECT_EQ(DraggableSticker::stickersStack, c.stamped ? 1 : 0);
    RunFor(0.5f);
    EXPECT_EQ(DraggableSticker::stickersStack, 0);
    for (auto& [canvas, texture] : _textures) {
      EXPECT_EQ(Painted(canvas.c_str()) > before[canvas], c.stamped && canvas == c.stamped)
          << canvas;
    }
    if (c.stamped) {
      EXPECT_FALSE(Exists(c.sticker));
    } else {
      RunFor(1);
      EXPECT_NEAR(Get(c.sticker).Position().y, -11, 0.01f);
    }
  }
}

}  // namespace
