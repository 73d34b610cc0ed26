#include "engine/render/view/Camera.h"
#include "games/cars/garage/Stickers.h"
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

}  // namespace
