/*
 * Checks how the texts of a picture's zones are placed and sized. Prepare works out a centre and a
 * room for each zone from what shows of its sprite, with the longest of the modes' values in mind,
 * and Fit then sizes the text a label holds at that moment. The tests measure the drawn glyphs in
 * the world and compare them with the bubbles. Prepare has to run before Fit, since the places get
 * their room from it.
 */
#include "games/coloring/play/Zones.h"
#include "games/coloring/zones/ZoneLabels.h"
#include "support/EngineTest.h"

using namespace Coloring;

namespace {

class ZoneLabelsTest : public EngineTest {
 protected:
  // The bubbles' sprite is taken from the built content, so this has to be set before a scene is
  // loaded.
  ZoneLabelsTest() { UseBuiltContent(); }

  // A picture of two bubbles, the small one drawn over the big one, with its modes' values.
  void LoadBubbles(std::string_view values) {
    // Doubled braces come out of the formatting as single ones; the one plain pair takes the
    // values, which are passed with their own quotes.
    LoadYaml(fmt::format(R"(
- name: Bubbles
  components:
    - ColoringZonesContainer: {{coloringZones: [Big, Small]}}
    - ZoneLabelsFitter:
        modes:
          type: ColoringStrategyCollection
          gameStrategyPatterns:
            - exerciseStrategy: {{type: ExerciseCharactersStrategy}}
              paintColorButtonStartValueOccurenceData:
                {{type: PaintColorButtonStartValueOccurenceData,
                 valuesData: {{type: PaintColorButtonValuesData, colorValues: [{}]}}}}
  children:
    - name: Big
      components:
        - SpriteRenderer: {{sprite: pictures/fish/bigbubble, size: 3, order: 1}}
        - ColoringZone: {{zoneExerciseText: Label, zoneExerciseTransform: LabelPlace, spriteRenderers: [.]}}
      children:
        - {{name: Label, components: [WorldText: {{bold: true}}]}}
        - {{name: LabelPlace, components: [ZoneLabelPlace]}}
    - name: Small
      position: [1, 0]
      components:
        - SpriteRenderer: {{sprite: pictures/fish/bigbubble, size: 0.8, order: 2}}
        - ColoringZone: {{zoneExerciseText: Label, zoneExerciseTransform: LabelPlace, spriteRenderers: [.]}}
      children:
        - {{name: Label, components: [WorldText: {{bold: true}}]}}
        - {{name: LabelPlace, components: [ZoneLabelPlace]}}
)",
                         values));
  }
  static ZoneLabelPlace& Place(std::string_view zone) {
    return Get<ZoneLabelPlace>(std::string(zone) + "/LabelPlace");
  }
  // Around what the zone's text draws, in the world.
  static Rect TextArea(std::string_view zone) {
    WorldText& label = Get<WorldText>(std::string(zone) + "/Label");
    // The corners start far beyond the wrong ends so that the first glyph replaces both. A text
    // without glyphs would leave them crossed, so the label must draw something.
    Vec2 low(1e9f), high(-1e9f);
    for (const TextGlyph& glyph : label.Layout().Glyphs()) {
      for (Vec3 corner : glyph.corners) {
        // Glyph corners are in the label's own space, and labels of different zones can be
        // compared only in the world.
        Vec2 world(label.Object().TransformPoint(corner));
        low = glm::min(low, world);
        high = glm::max(high, world);
      }
    }
    return Rect::FromCorners(low, high);
  }
};

// The big bubble's text keeps clear of the small one drawn over it, and each text is as large as
// its zone holds, the longest the smallest.
TEST_F(ZoneLabelsTest, EachTextFindsTheLargestRoomInWhatShowsOfItsZone) {
  LoadBubbles(R"("7", "12")");
  auto changes = Get<ZoneLabelsFitter>("Bubbles").Prepare();
  ASSERT_EQ(changes.size(), 2u);
  // The small bubble covers the big one from 0.6 to 1.4, so the largest free room lies to the left
  // of the big one's middle at 0.
  EXPECT_LT(Place("Big").Centre().x, -0.2f);
  EXPECT_GT(Place("Big").Room().x, Place("Small").Room().x);

  auto& container = Get<ColoringZonesContainer>("Bubbles");
  for (const char* text : {"7", "12"}) {
    for (const Ref<ColoringZone>& zone : container.ColoringZones()) {
      zone->ZoneExerciseText().SetText(text);
      // Fit comes after SetText because it sizes the text that the label has now.
      Place(zone->Object().Name()).Fit(zone->ZoneExerciseText());
    }
    Rect big = TextArea("Big"), small = TextArea("Small");
    EXPECT_FALSE(big.Overlaps(small)) << text;
    // The small bubble spans 0.6 to 1.4 across.
    EXPECT_GT(small.x, 0.6f) << text;
    EXPECT_LT(small.x + small.width, 1.4f) << text;
  }
  // The loop ended with "12" in both zones, so the same text is compared in two rooms.
  EXPECT_LT(Get<WorldText>("Small/Label").FontSize(), Get<WorldText>("Big/Label").FontSize());
  Get<WorldText>("Small/Label").SetText("7");
  Place("Small").Fit(Get<WorldText>("Small/Label"));
  // The shorter text gets a larger size in the same room, so a fit follows the present text and
  // isn't held at the size for the longest.
  float seven = Get<WorldText>("Small/Label").FontSize();
  Get<WorldText>("Small/Label").SetText("12");
  Place("Small").Fit(Get<WorldText>("Small/Label"));
  EXPECT_LT(Get<WorldText>("Small/Label").FontSize(), seven);
}

// Nine digits don't fit in a bubble 0.8 across even at the smallest size. Prepare throws instead
// of leaving a text that overflows, and its message names both the zone and the text.
TEST_F(ZoneLabelsTest, AZoneThatCannotHoldTheLongestTextAtTheSmallestSizeIsRefused) {
  LoadBubbles(R"("1", "123456789")");
  EXPECT_THAT([] { Get<ZoneLabelsFitter>("Bubbles").Prepare(); },
              testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                  testing::HasSubstr("the zone Small"), testing::HasSubstr("123456789"))));
}

}  // namespace
