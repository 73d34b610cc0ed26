#include "engine/render/view/Visibility.h"

#include "engine/render/Graphics.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "support/EngineTest.h"

namespace {

class VisibilityTest : public EngineTest {
 protected:
  VisibilityTest() { Screen::Resize({200, 100}); }
};

// The camera shows x from -10 to 10 and y from -5 to 5; a sprite of size 2 is seen while any of
// it is inside, on a layer the camera draws and switched on.
TEST_F(VisibilityTest, ASpriteIsInSightWhileAnyOfItIsShown) {
  LoadYaml(R"(
    - {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5, layers: {except: [Water]}}]}
    - {name: Sprite, components: [SpriteRenderer: {sprite: white, size: 2}]}
  )");
  SceneObject& sprite = Get("Sprite");
  const SpriteRenderer& renderer = Get<SpriteRenderer>("Sprite");
  struct Case {
    Vec3 at;
    bool seen;
  };
  for (const Case& each :
       {Case{{0, 0, 0}, true}, Case{{10.9f, 0, 0}, true}, Case{{11.1f, 0, 0}, false},
        Case{{0, -5.9f, 0}, true}, Case{{0, 6.1f, 0}, false}, Case{{-30, 20, 0}, false}}) {
    SCOPED_TRACE(testing::PrintToString(each.at));
    sprite.SetPosition(each.at);
    EXPECT_EQ(IsInSight(renderer), each.seen);
  }
  sprite.SetPosition({0, 0, 0});
  sprite.SetLayer(Layers::Water);
  EXPECT_FALSE(IsInSight(renderer));
  sprite.SetLayer(0);
  Get<SpriteRenderer>("Sprite").SetEnabled(false);
  EXPECT_FALSE(IsInSight(renderer));
  Get<SpriteRenderer>("Sprite").SetEnabled(true);
  Get<Camera>("Camera").SetEnabled(false);
  EXPECT_FALSE(IsInSight(renderer));
}

}  // namespace
