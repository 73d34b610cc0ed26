/*
 * Checks two timed effects on a row of paint buttons, groups of buttons growing in one after the
 * other and the row's spacing closing up, by running the clock to moments between their steps.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "games/coloring/play/PaintsEntrance.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class PaintsEntranceTest : public EngineTest {
 protected:
  PaintsEntranceTest() {
    LoadYaml(R"(
- name: Row
  components:
    - PaintButtonsShowVisualizations: {duration: 0.2, bounceScalerGroups: [{bounceScaler: [A, B]}, {bounceScaler: [C]}]}
    - HorizontalLayoutGroup: {spacing: 40}
    - LayoutGroupSpaceChanger: {layoutGroup: ., layoutSpaceData: {type: LayoutSpaceData, scale: 10, duration: 1}}
  children:
    - {name: A, components: &bounce [BounceScaler: {scaleData: {type: ScaleData, scales: [[1, 1]], duration: 0.05}}]}
    - {name: B, components: *bounce}
    - {name: C, components: *bounce}
)");
  }
  static float ScaleOf(std::string_view name) { return Get(name).LocalScale().x; }
};

TEST_F(PaintsEntranceTest, GroupsComeUpInTurnAndWhatIsLeftStaysSmallWhenTheRowGoes) {
  Get<PaintButtonsShowVisualizations>("Row").StartBounce();
  EXPECT_EQ(ScaleOf("A"), 0);
  // A group waits a full 0.2 before it starts, the first one too, and its bounce takes 0.05. A and
  // B are thus done by 0.25, and C would start at 0.4.
  RunFor(0.15f);
  EXPECT_EQ(ScaleOf("A"), 0);
  RunFor(0.12f);
  EXPECT_FLOAT_EQ(ScaleOf("A"), 1);
  EXPECT_FLOAT_EQ(ScaleOf("B"), 1);
  EXPECT_EQ(ScaleOf("C"), 0);

  // C leaves the row so that it outlives it. By the end 0.77 has passed, long enough for C to have
  // grown if the sequence had gone on without its row.
  Ref<SceneObject> c = &Get("C");
  c->SetParent(nullptr);
  Get("Row").Destroy();
  RunFor(0.5f);
  EXPECT_EQ(c->LocalScale().x, 0);
}

TEST_F(PaintsEntranceTest, ASecondSpacingChangeStartsFromWhereTheFirstGotTo) {
  auto& changer = Get<LayoutGroupSpaceChanger>("Row");
  auto& row = Get<LinearLayoutGroup>("Row");
  changer.SetScale();
  RunFor(0.5f);
  float reached = row.Spacing();
  EXPECT_LT(reached, 40);
  EXPECT_GT(reached, 10);
  changer.SetScale();
  RunFor(0.05f);
  // Starting again from 40 would break the first bound, and jumping to 10 the second. At an even
  // pace, 0.05 of the way covers at most 1.5.
  EXPECT_LE(row.Spacing(), reached);
  EXPECT_GT(row.Spacing(), reached - 2);
  RunFor(1);
  EXPECT_FLOAT_EQ(row.Spacing(), 10);
  changer.ResetToDefault();
  EXPECT_FLOAT_EQ(row.Spacing(), 40);
}

}  // namespace
