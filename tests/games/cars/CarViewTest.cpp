/*
 * Exercises how a car takes on its paint, its wheels and its upgrades. The paint lives in two
 * static textures shared by all views, and a flag on the view decides whether they are made anew.
 * Wheels are followed both as keys by position and as models whose parts go into a slot. Upgrades
 * are kept in two lists that have to stay in step.
 */
#include "games/cars/car/CarView.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/cars/car/SleighActivator.h"
#include "games/cars/garage/Upgrades.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A car with its four wheel slots, a wheel model to put in them, and an upgrade.
class CarViewTest : public EngineTest {
 protected:
  CarViewTest() {
    LoadYaml(R"(
- name: Car
  components: [SpriteRenderer, CarView]
  children:
    - {name: FrontWheel, scale: 2, components: [SpriteRenderer, CircleCollider: {radius: 0.3}, WheelDropCell: {defaultWheelScale: 2}]}
    - {name: RearWheel, components: [SpriteRenderer, CircleCollider: {radius: 0.3}]}
    - {name: Box, position: [1.5, -2, 7], components: [BoxCollider, DragableUpgrade: {key: box, type: roof}]}
- name: Wheel
  components: [SpriteRenderer, CircleCollider: {radius: 0.55}, DraggableWheel: {percentOfScale: 0.25}]
  children:
    - {name: Hub}
    - {name: Spark}
)");
  }

  static CarView& View() { return Get<CarView>("Car"); }
  // Changes only the sprite and leaves the view's flag alone, so a paint already made stays until
  // the flag is cleared.
  static void Picture(Vec2Int size) {
    auto texture = engine::Texture::Create(Image(size, {200, 40, 40, 255}));
    Get<SpriteRenderer>("Car").SetSprite(Sprite::Create(texture));
  }
};

TEST_F(CarViewTest, ThePaintIsAReadableCopyAtTwiceTheSizeOfASmallPicture) {
  struct Case {
    Vec2Int picture, paint;
  };
  // Only the width differs around the limit: 2047 doubles to 4094, while 2048 keeps its size. Both
  // pictures are 10 high.
  for (const Case& c :
       {Case{{100, 50}, {200, 100}}, Case{{2047, 10}, {4094, 20}}, Case{{2048, 10}, {2048, 10}}}) {
    SCOPED_TRACE(c.picture.x);
    // Without this, the second and third rounds would keep the paint of the first.
    View().isTextureSet = false;
    Picture(c.picture);
    View().SetMainTexture();
    ASSERT_TRUE(CarView::MainTexture && CarView::FirstLoadTexture);
    EXPECT_EQ(CarView::MainTexture->Size(), c.paint);
    EXPECT_EQ(CarView::FirstLoadTexture->Size(), c.paint);
    // Equal in size yet separate objects, so painting on one leaves the other as it was.
    EXPECT_NE(CarView::MainTexture, CarView::FirstLoadTexture);
    EXPECT_EQ(Get<SpriteRenderer>("Car").GetSprite()->GetTexture(), CarView::MainTexture);
  }
  // Once made, it stays: the garage paints on it.
  auto painted = CarView::MainTexture;
  // The flag is still set from the last round, so this 30 by 30 picture must not replace the
  // paint.
  Picture({30, 30});
  View().SetMainTexture();
  EXPECT_EQ(CarView::MainTexture, painted);
}

TEST_F(CarViewTest, APositionWithoutASlotKeepsTheFrontWheelsKey) {
  View().ChangeWheel("big", WheelPosition::Rear);
  // Position 5 has no slot, so "odd" is dropped. Reading that position falls back to the front
  // key, which is empty at first and "small" once the front wheel is changed.
  View().ChangeWheel("odd", static_cast<WheelPosition>(5));
  EXPECT_EQ(View().GetWheelKey(WheelPosition::Rear), "big");
  EXPECT_EQ(View().GetWheelKey(static_cast<WheelPosition>(5)), "");
  View().ChangeWheel("small", WheelPosition::Front);
  EXPECT_EQ(View().GetWheelKey(static_cast<WheelPosition>(5)), "small");
}

TEST_F(CarViewTest, AWheelModelGivesItsSlotItsPartsSizeAndScale) {
  View().SetWheel(WheelPosition::Front, Get("Wheel"));
  SceneObject& slot = Get("Car/FrontWheel");
  std::vector<std::string> parts;
  for (SceneObject& child : slot.Children()) parts.push_back(child.Name());
  EXPECT_THAT(parts, testing::ElementsAre("Hub(Clone)", "Spark(Clone)"));
  // The model's radius replaces the slot's 0.3 as it stands, without the scale being worked into
  // it.
  EXPECT_FLOAT_EQ(slot.GetComponent<CircleCollider>()->Radius(), 0.55f);
  EXPECT_FLOAT_EQ(slot.LocalScale().x, 2.5f);  // 2 + 2 * 0.25
}

TEST_F(CarViewTest, AnUpgradeIsRecordedFlatAndGoesByItsKey) {
  Ref<DragableUpgrade> box = Get("Car/Box").GetComponent<DragableUpgrade>();
  View().AddUpgrade(box);
  ASSERT_EQ(View().upgrades.size(), 1u);
  EXPECT_EQ(View().upgrades[0].key, "box");
  EXPECT_FLOAT_EQ(View().upgrades[0].position.x, 1.5f);
  EXPECT_FLOAT_EQ(View().upgrades[0].position.y, -2);
  // The box stands at depth 7 in the scene; the record keeps x and y and sets z to 0.
  EXPECT_FLOAT_EQ(View().upgrades[0].position.z, 0);
  View().SetEnabledUpgradesColliders(false);
  EXPECT_FALSE(Get("Car/Box").GetComponent<BoxCollider>()->IsEnabled());
  View().RemoveUpgrade("box");
  // Removal by key has to clear both the plain record and the reference to the scene's upgrade, or
  // one list would still hold an upgrade that the other has lost.
  EXPECT_TRUE(View().upgrades.empty());
  EXPECT_TRUE(View().draggableUpgrades.empty());
}

}  // namespace
