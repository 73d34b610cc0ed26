#include "engine/canvas/graphics/Image.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

class PlanesYardTest : public EngineTest {
 protected:
  PlanesYardTest() { UseBuiltContent(); }
};

// Each plane of a garage's row is shown as it flies: its own picture, turned and mirrored as on the
// plane itself, so that no plane in the row points up into the sky or flies backwards.
TEST_F(PlanesYardTest, EveryPlaneOfTheRowsFacesTheWayItFlies) {
  LoadScene("planes/OutDoor");
  struct Row {
    const char* list;
    const char* folder;
    const char* planes[2];
  };
  const Row rows[] = {{"PlaneStandart", "Standart", {"Biplane", "Glider"}},
                      {"PlaneHelicopter", "Helicopters_New", {"Chopper", "Hummingbird"}},
                      {"PlaneFuture", "Future_new", {"Rocket", "Saucer"}},
                      {"PlaneSuperhero", "Sup_H_planes_NEW", {"Hero", "Comet"}},
                      {"PlaneWonderPlane", "Tumble_Jets", {"Jet", "Kite"}}};
  for (const Row& row : rows) {
    for (const char* name : row.planes) {
      SCOPED_TRACE(name);
      SceneObject& item = Get(fmt::format("/Lists/{}/View/Content/{}/Item", row.list, name));
      auto plane = Instantiate(fmt::format("planes/Planes/{}/{}", row.folder, name), {});
      ASSERT_TRUE(plane);
      auto body = plane->Find("RotatingBody/Body");
      ASSERT_TRUE(body);

      EXPECT_EQ(item.GetComponent<canvas::Image>()->GetSprite(),
                body->GetComponent<SpriteRenderer>()->GetSprite());
      EXPECT_NEAR(item.LocalAngles().z, body->LocalAngles().z, 0.01f);
      EXPECT_EQ(item.LocalScale().x < 0, body->LocalScale().x < 0);
    }
  }
}

// The sign over a hangar that shows its island's plane shows it as that plane flies.
TEST_F(PlanesYardTest, AHangarsPlaneSignFacesTheWayItsPlaneFlies) {
  LoadYaml("- {name: Sky}");
  struct Pair {
    const char* hangar;
    const char* plane;
  };
  for (Pair pair : {Pair{"PlaneHangarStandart", "Standart/Biplane"},
                    {"PlaneHangarHelicopter", "Helicopters_New/Chopper"},
                    {"PlaneHangarFuture", "Future_new/Rocket"}}) {
    SCOPED_TRACE(pair.hangar);
    auto hangar = Instantiate(fmt::format("planes/world/{}", pair.hangar), {});
    auto plane = Instantiate(fmt::format("planes/Planes/{}", pair.plane), {});
    ASSERT_TRUE(hangar && plane);
    auto sign = hangar->Find("Sign");
    auto body = plane->Find("RotatingBody/Body");
    ASSERT_TRUE(sign && body);
    EXPECT_EQ(sign->GetComponent<SpriteRenderer>()->GetSprite(),
              body->GetComponent<SpriteRenderer>()->GetSprite());
    EXPECT_NEAR(sign->LocalAngles().z, body->LocalAngles().z, 0.01f);
    EXPECT_EQ(sign->LocalScale().x < 0, body->LocalScale().x < 0);
  }
}

}  // namespace
