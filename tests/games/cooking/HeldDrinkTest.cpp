#include "games/cooking/characters/Reactions.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;

// A held drink with one layer of its own, which asks a spawner for more when a drink has more
// colours; the layers go 4 deep below their tops.
class HeldDrinkTest : public EngineTest {
 protected:
  HeldDrinkTest() {
    LoadYaml(R"(
- name: Drink
  components:
    - Cooking.SpriteColorSetter: {range: 4, spriteRenderers: [Layer], wantingColorsCount: [call: SimpleSpawner.SpawnObject]}
    - SimpleSpawner: {spawnableObject: Layer, onObjectSpawned: [call: SpriteColorSetter.AddSpriteRenderer]}
  children:
    - {name: Layer, components: [SpriteRenderer: {sprite: white, order: 5}]}
- {name: Empty, components: [Cooking.SpriteColorSetter]}
)");
    Step();
  }
  static SpriteColorSetter& Drink() { return Get<SpriteColorSetter>("/Drink"); }
  static std::vector<Ref<SpriteRenderer>> Layers() {
    std::vector<Ref<SpriteRenderer>> layers{&Get<SpriteRenderer>("/Drink/Layer")};
    for (const Ref<SceneObject>& object : Scenes::Roots())
      if (object->Name() == "Layer(Clone)")
        layers.push_back(object->GetComponent<SpriteRenderer>());
    return layers;
  }
};

TEST_F(HeldDrinkTest, LayersRiseEvenlyFromTheBottomWithTheFirstColourInFront) {
  const std::vector<Color> colours{Color(1, 0, 0), Color(1, 1, 0), Color(0, 1, 0)};
  Drink().SetValue({colours});
  std::vector<Ref<SpriteRenderer>> layers = Layers();
  ASSERT_EQ(layers.size(), 3u);
  const float heights[] = {-8.f / 3, -4.f / 3, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(layers[i]->Object().LocalPosition().y, heights[i], 1e-5f) << i;
    EXPECT_EQ(layers[i]->Order(), 5 - i) << i;
    EXPECT_EQ(layers[i]->GetColor(), colours[i]) << i;
  }
  // A drink of two moves only the layers that it needs; the third keeps its colour, out of sight.
  Drink().SetValue({{Color(0, 0, 1), Color(1, 1, 1)}});
  EXPECT_EQ(Layers().size(), 3u);
  EXPECT_NEAR(layers[0]->Object().LocalPosition().y, -2, 1e-5f);
  EXPECT_NEAR(layers[2]->Object().LocalPosition().y, -4, 1e-5f);
  EXPECT_EQ(layers[2]->GetColor(), colours[2]);
}

// The bar sends an empty drink too: that empties the glass, with nothing to divide or to read.
TEST_F(HeldDrinkTest, AnEmptyDrinkOnlyEmptiesTheGlass) {
  Drink().SetValue({{Color(1, 0, 0)}});
  Drink().SetValue({});
  EXPECT_NEAR(Get("/Drink/Layer").LocalPosition().y, -4, 1e-5f);
  EXPECT_EQ(Get<SpriteRenderer>("/Drink/Layer").GetColor(), Color(1, 0, 0));
  EXPECT_EQ(Layers().size(), 1u);
  Get<SpriteColorSetter>("/Empty").SetValue({});
}

}  // namespace
