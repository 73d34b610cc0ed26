#include "games/cooking/common/Behaviours.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;
using testing::ElementsAre;

// Four pieces that bounce for 0.05 s each, one every 0.1 s, in two passes from three pieces on.
class BouncingStackTest : public EngineTest {
 protected:
  BouncingStackTest() {
    std::string pieces;
    for (int i = 0; i < 4; ++i)
      pieces += fmt::format(
          "    - {{name: P{}, components: [BounceScaler: {{scaleData: &bounce {{type: ScaleData, "
          "duration: 0.05, scales: [[1.3, 1.3], [1, 1]]}}}}]}}\n",
          i);
    LoadYaml(
        "- name: Stack\n"
        "  components:\n"
        "    - Cooking.SequencedDelayedAnimationPlayer: {scaleData: {type: ScalingBehaviourData, "
        "loops: 2, oncePieceScaleDuration: 0.1, minPiecesInStackForScaling: 3}}\n"
        "  children:\n" +
        pieces);
    Step();
  }
  static SequencedDelayedAnimationPlayer& Player() {
    return Get<SequencedDelayedAnimationPlayer>("/Stack");
  }
  static void Add(int count) {
    for (int i = 0; i < count; ++i) Player().SetValue(&Get(fmt::format("/Stack/P{}", i)));
  }
  // The piece that is bouncing, if any.
  static int Bouncing() {
    for (int i = 0; i < 4; ++i)
      if (Get(fmt::format("/Stack/P{}", i)).LocalScale().x > 1.001f) return i;
    return -1;
  }
  // The pieces in the order they begin to bounce, over so many seconds.
  std::vector<int> Watch(float seconds) {
    std::vector<int> order;
    int last = -1;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Step();
      int now = Bouncing();
      if (now >= 0 && now != last) order.push_back(now);
      last = now;
    }
    return order;
  }
};

TEST_F(BouncingStackTest, PiecesBounceFromTheTopDownEachPassEndingAPieceHigher) {
  Add(2);
  Player().BeginScale();
  EXPECT_TRUE(Watch(1).empty());
  Player().ResetToDefault();
  Add(4);
  Player().BeginScale();
  EXPECT_THAT(Watch(1.5f), ElementsAre(3, 2, 1, 0, 3, 2, 1));
  EXPECT_FALSE(Player().IsScaling());
}

// A begin during a run leaves the run its own source, so that the end stops it; and the end lets
// the next begin run.
TEST_F(BouncingStackTest, AnEndStopsTheRunEvenAfterASecondBeginAndTheNextBeginRuns) {
  Add(4);
  Player().BeginScale();
  RunFor(0.15f);
  Player().BeginScale();
  RunFor(0.1f);
  Player().EndScaling();
  EXPECT_TRUE(Watch(1.5f).empty());
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Get(fmt::format("/Stack/P{}", i)).LocalScale().x, 1);
  Player().BeginScale();
  EXPECT_THAT(Watch(0.45f), ElementsAre(3, 2, 1, 0));
}

class NonRepeatableColorTest : public EngineTest {
 protected:
  // A sprite that takes a colour of the data at each change.
  SpriteRenderer& Sprite(std::string_view colors) {
    LoadYaml(fmt::format(R"(
- name: Sprite
  components:
    - SpriteRenderer: {{sprite: white}}
    - SpriteColorProxy: {{sprite: .}}
    - RenderingModule.ColorChanger: {{colorizer: ., colorData: {{type: NonRepeatableColorData, colors: {}}}}})",
                         colors));
    return Get<SpriteRenderer>("Sprite");
  }
};

TEST_F(NonRepeatableColorTest, NeverDrawsTheLastColourAgainWhileThereIsAnother) {
  SpriteRenderer& sprite = Sprite("[\"#ff0000\", \"#0000ff\"]");
  auto& changer = Get<kit::ColorChanger>("Sprite");
  changer.ChangeColor();
  Color last = sprite.GetColor();
  for (int i = 0; i < 6; ++i) {
    changer.ChangeColor();
    EXPECT_NE(sprite.GetColor(), last);
    last = sprite.GetColor();
  }
}

TEST_F(NonRepeatableColorTest, ALoneColourComesAgainRatherThanNever) {
  SpriteRenderer& sprite = Sprite("[\"#ff0000\"]");
  for (int i = 0; i < 3; ++i) {
    Get<kit::ColorChanger>("Sprite").ChangeColor();
    EXPECT_EQ(sprite.GetColor(), Color(1, 0, 0));
  }
}

}  // namespace
