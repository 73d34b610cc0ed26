#include "games/cooking/bar/Bar.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;

// Three glasses under the counter's dispatcher: a far one of 1, a near one of 2 and a nearer one
// of 9, which nothing is waiting for. The glass chosen goes out of sight.
class BarDispatchTest : public EngineTest {
 protected:
  BarDispatchTest() {
    LoadYaml(R"(
- {name: Far, position: [3, 0], components: [CircleCollider: {radius: 0.5}, ObjectIdentifier: {identifiersData: {selectedIdentifiers: [1]}}]}
- {name: Near, position: [1, 0], components: [CircleCollider: {radius: 0.5}, ObjectIdentifier: {identifiersData: {selectedIdentifiers: [2]}}]}
- {name: Other, position: [0.5, 0], components: [CircleCollider: {radius: 0.5}, ObjectIdentifier: {identifiersData: {selectedIdentifiers: [9]}}]}
- {name: None}
- name: Counter
  components:
    - CircleRayCastTrigger: {rayCastData: {type: CircleRayCastData, maxRayRadius: 5}}
    - Cooking.BarItemsCapturedColliderDispatcher:
        rayCastTrigger: .
        eventCollidersData:
          - {identifiersData: {selectedIdentifiers: [1]}, orrinCollider2DEvent: [{target: /Far, call: SetActive, with: false}]}
          - {identifiersData: {selectedIdentifiers: [2, 1]}, orrinCollider2DEvent: [{target: /Near, call: SetActive, with: false}]}
        defaultEvent: [{target: /None, call: SetActive, with: false}]
)");
    Step();
  }
  static void Dispatch() {
    Get<BarItemsCapturedColliderDispatcher>("/Counter").DispatchEventByCollider();
  }
  static bool Shown(const char* name) { return Get(name).IsActiveSelf(); }
};

TEST_F(BarDispatchTest, TheNearestMatchingItemIsChosenAndNoneLeavesTheDefault) {
  Dispatch();
  EXPECT_FALSE(Shown("/Near"));
  EXPECT_TRUE(Shown("/Far"));
  EXPECT_TRUE(Shown("/None"));
  // With the near one gone, the far one; with neither, the default.
  Dispatch();
  EXPECT_FALSE(Shown("/Far"));
  EXPECT_TRUE(Shown("/None"));
  Dispatch();
  EXPECT_FALSE(Shown("/None"));
}

}  // namespace
