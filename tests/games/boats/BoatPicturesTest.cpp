#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

// The pictures of the row's boats, as the boats pack ships them.
class BoatPicturesTest : public EngineTest {
 protected:
  BoatPicturesTest() {
    UseBuiltContent();
    LoadYaml("- {name: Sea}");
  }

  // The colour at a place of the sprite that runs from 0 to 1, from its bottom left corner.
  static Color At(const Sprite& sprite, float u, float v) {
    const Image& pixels = sprite.GetTexture()->Pixels();
    Rect rect = sprite.PixelRect();
    Vec2 size(pixels.Size());
    return pixels.Sample({(rect.x + u * rect.width) / size.x, (rect.y + v * rect.height) / size.y});
  }

  static constexpr const char* Boats[][2] = {{"BoatStandart", "canoe"},
                                             {"BoatIndustrial", "ship"},
                                             {"BoatPirate", "sailboat"},
                                             {"BoatSuperhero", "motor-boat"},
                                             {"BoatTransformers", "speedboat"}};
};

// Every boat sails to the finish on its right: its picture is its illustration turned to face that
// way (the illustrations face left), and the hull stops where the illustration's own sea begins, so
// a lifted or painted boat shows no block of water under it.
TEST_F(BoatPicturesTest, EveryBoatFacesTheFinishAndCarriesNoWaterOfItsOwn) {
  for (auto [boat, illustration] : Boats) {
    SCOPED_TRACE(boat);
    auto renderer = Instantiate(std::string("boats/") + boat, {})->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer);
    const Sprite& picture = *renderer->GetSprite();
    // Held here: the loaded illustration lives only as long as someone holds it.
    auto held = Assets::Load<Sprite>(std::string("vehicles/picture:") + illustration);
    const Sprite& original = *held;

    int mirrored = 0, unmirrored = 0;
    for (int row = 0; row < 12; ++row) {
      for (int column = 0; column < 20; ++column) {
        float u = (column + 0.5f) / 20, v = 0.4f + row * 0.05f;
        float alpha = At(picture, u, v).a;
        mirrored += std::abs(alpha - At(original, 1 - u, v).a) > 0.5f;
        unmirrored += std::abs(alpha - At(original, u, v).a) > 0.5f;
      }
    }
    EXPECT_EQ(mirrored, 0);
    EXPECT_GT(unmirrored, 0) << "a picture the same both ways shows no facing";

    constexpr Color Water = Color::FromBytes(0, 166, 237);
    for (float v = 0.01f; v < 0.25f; v += 0.02f) {
      for (float u = 0.01f; u < 1; u += 0.02f) {
        Color colour = At(picture, u, v);
        bool water = colour.a > 0.5f && std::abs(colour.r - Water.r) < 0.1f &&
                     std::abs(colour.g - Water.g) < 0.1f && std::abs(colour.b - Water.b) < 0.1f;
        ASSERT_FALSE(water) << "at " << u << ", " << v;
      }
    }
  }
}

// The voyage's waves roll by sliding their picture along itself: it must be a picture of its own
// that repeats, or it would slide in its neighbours in a shared sheet.
TEST_F(BoatPicturesTest, TheWavesRollOnAPictureOfTheirOwnThatRepeats) {
  LoadYaml(R"(
- name: Waves
  components: [SpriteRenderer: {sprite: boats/props/wave, size: [24, 1]}, WaveMover: {speed: 0.25}]
)");
  auto& renderer = Get<SpriteRenderer>("Waves");
  const Sprite& picture = *renderer.GetSprite();
  ASSERT_TRUE(picture.GetTexture());
  EXPECT_TRUE(picture.GetTexture()->Repeats());
  EXPECT_EQ(picture.PixelRect().width, picture.GetTexture()->Pixels().Size().x);
  std::vector<float> offsets;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    offsets.push_back(renderer.OwnMaterial().TextureOffset().x);
  }
  EXPECT_THAT(offsets, testing::ElementsAre(0.25f, 0.5f, 0.75f, 0, 0.25f));
}

}  // namespace
