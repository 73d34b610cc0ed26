#include "engine/pointers/EventSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/vehicles/LockTouches.h"
#include "games/vehicles/VehicleView.h"
#include "support/EngineTest.h"

namespace {

using namespace Vehicles;

class VehiclePartsTest : public EngineTest {};

// The painted copy is the body's own rectangle of its texture; the first copy stays as it was.
TEST_F(VehiclePartsTest, AViewKeepsItsFirstPictureWhileItsPaintedCopyIsRenewed) {
  LoadYaml("[{name: Boat, components: [SpriteRenderer, VehicleView]}]");
  Image sheet({8, 4}, {0, 0, 0, 255});
  for (int x = 2; x < 6; ++x) sheet.At(x, 1) = sheet.At(x, 2) = {200, 10, 10, 255};
  auto& body = Get<SpriteRenderer>("Boat");
  body.SetSprite(Sprite::Create(Texture::Create(sheet), {.rect = {2, 1, 4, 2}}));
  auto& view = Get<VehicleView>("Boat");

  view.SetMainTexture();
  std::shared_ptr<Texture> first = view.FirstLoadTexture(), painted = view.MainTexture();
  ASSERT_TRUE(first && painted);
  EXPECT_EQ(painted->Size(), Vec2Int(4, 2));
  EXPECT_EQ(painted->Pixels().At(3, 1), Color32(200, 10, 10, 255));
  EXPECT_EQ(body.GetSprite()->GetTexture(), painted);
  EXPECT_EQ(painted->Name(), "Vehicle_DeCompress_SetMainTexture_Boat");

  painted->Edit().At(0, 0) = {0, 255, 0, 255};
  view.SetMainTexture();
  EXPECT_EQ(view.FirstLoadTexture(), first);
  EXPECT_NE(view.MainTexture(), painted);
  EXPECT_EQ(first->Pixels().At(0, 0), Color32(200, 10, 10, 255));
  EXPECT_EQ(view.MainTexture()->Pixels().At(0, 0), Color32(0, 255, 0, 255));
}

// A lock after the scene has changed holds back the new scene's input, not the old one's.
TEST_F(VehiclePartsTest, ALockInTheNextSceneLocksThatScenesInput) {
  LockTouches::Unlock();
  LoadYaml("[{name: Events, components: [EventSystem]}]");
  LockTouches::Lock();
  EXPECT_FALSE(Get<EventSystem>("Events").IsEnabled());
  LockTouches::Unlock();
  EXPECT_TRUE(Get<EventSystem>("Events").IsEnabled());

  LoadYaml("[{name: Later, components: [EventSystem]}]");
  LockTouches::Lock();
  EXPECT_FALSE(Get<EventSystem>("Later").IsEnabled());
  LockTouches::Unlock();
  EXPECT_TRUE(Get<EventSystem>("Later").IsEnabled());
}

// On a dense screen a finger must travel farther before a press becomes a drag; the system kept is
// not raised again, and a sparse screen never lowers the threshold.
TEST_F(VehiclePartsTest, TheFetchedEventSystemsDragThresholdGrowsWithTheScreensDensity) {
  Vec2Int size = Screen::Size();
  struct Case {
    float dpi;
    int threshold;
  } cases[] = {{300, 25}, {96, EventSystem::UsualDragThreshold}};
  for (Case each : cases) {
    Screen::Resize(size, each.dpi);
    LoadYaml("[{name: Events, components: [EventSystem]}]");
    ASSERT_EQ(LockTouches::GetEventSystem(), &Get<EventSystem>("Events"));
    EXPECT_EQ(LockTouches::GetEventSystem()->DragThreshold(), each.threshold) << each.dpi;
  }
  Screen::Resize(size);
}

}  // namespace
