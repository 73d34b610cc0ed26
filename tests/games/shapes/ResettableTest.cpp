#include "games/shapes/engine/Resettable.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

class ResettableTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
      - name: Pooled
        components: [Shapes.ResettableComponent]
        children:
          - name: Panel
            components: [Shapes.ResettableComponent]
            children: [{name: Star, components: [Shapes.ResettableComponent]}]
          - {name: Plain, components: [GameBase.ResettableComponent]}
          - {name: Off, active: false, components: [Shapes.ResettableComponent]}
    )");
  }
  static ResettableComponent& At(std::string_view path) { return Get<ResettableComponent>(path); }
  // Which of the tree's parts are disposed, as one line.
  static std::string Disposed() {
    std::string line;
    for (const char* path : {"Pooled", "Pooled/Panel", "Pooled/Panel/Star", "Pooled/Plain"}) {
      line += Get(path).GetComponent<GameBase::ResettableComponent>()->Disposed() ? "d" : "e";
    }
    return line;
  }
};

TEST_F(ResettableTest, DisposingOneDisposesTheTreeBelowIt) {
  EXPECT_EQ(Disposed(), "eeee");
  At("Pooled").Dispose();
  EXPECT_EQ(Disposed(), "dddd");

  // Only the active part of the tree comes back, and the switched-off one was never exposed.
  At("Pooled").ExposeChildren();
  EXPECT_EQ(Disposed(), "eeee");
  EXPECT_TRUE(Get("Pooled/Off").GetComponent<ResettableComponent>()->Disposed());

  At("Pooled/Panel").DisposeChildren();
  EXPECT_EQ(Disposed(), "edde");
}

}  // namespace
}  // namespace Shapes
