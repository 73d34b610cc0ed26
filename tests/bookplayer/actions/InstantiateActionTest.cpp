/*
 * Checks that a started Instantiate action hides its template and makes copies that run the
 * template's own actions, keeping ten at most.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/actions/Touches.h"

namespace BookPlayer {
namespace {

using InstantiateActionTest = BookTest;

constexpr char Stamps[] = R"(
  - id: 1
    nodes: [{id: 10, box: [2, 2], position: [-10, 0]}]
    actions:
      - {id: 2, type: Instantiate, object: 10, unique: true}
      - {id: 3, type: Transform, objects: [10], transform_type: scale, target_vector: [2, 2, 1],
         time: 0.2, autostart: true, ease_type: easeNone, watch: [Start]})";

TEST_F(InstantiateActionTest, KeepsTheTenNewestStampsEachRunningTheTemplatesMotion) {
  Open(Stamps);
  EXPECT_FALSE(Find(10).Visible());
  EXPECT_EQ(Fired(), "");
  auto& stamper = dynamic_cast<IInstantiator&>(Find<BaseAction>(2));
  // Nothing is stamped before the action has been started.
  EXPECT_FALSE(stamper.Instantiate({0, 0, 0}));
  Invoke(2);
  // Eleven stamps go to x = 0 to 10. The first is dropped, so the oldest one left stands at x = 1.
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(stamper.Instantiate({float(i), 3, 0}));
  RunFor(0.3f);
  const auto& stamps = Find<Scene>(1).instantiatedChildren;
  ASSERT_EQ(stamps.size(), 10u);
  EXPECT_THAT(stamps.front()->Object().Position(), IsNear(Vec3(1, 3, 0)));
  EXPECT_THAT(stamps.back()->Object().LocalScale(), IsNear(Vec3(2, 2, 1)));
  EXPECT_THAT(Find(10).Object().LocalScale(), IsNear(Vec3(1)));
  // The copies' motions report no Start under the template's id.
  EXPECT_EQ(Fired(), "");

  player->ResetScene();
  Settle();
  EXPECT_TRUE(Find<Scene>(1).instantiatedChildren.empty());
}

}  // namespace
}  // namespace BookPlayer
