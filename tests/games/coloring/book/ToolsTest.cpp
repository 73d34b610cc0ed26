/*
 * Checks what happens when a painting tool is tapped: the page takes over its draw mode, brush
 * size and line colour, its face rises, a sound plays and its palette slides in while another
 * tool's goes away. The first group of tests sends clicks to two tools and reads the result from
 * the page, the panel and the audio source. The last test works the other way round, choosing in a
 * palette and reading what the tool in the bar shows.
 */
#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/KeyValueStore.h"
#include "games/coloring/book/Tools.h"
#include "kit/painting/RidadUduzu.h"
#include "support/EngineTest.h"

using namespace ColoringBook;
using VezodOdod::CoreFramework::RidadUduzu;

namespace {

// These must match startPosition and endPosition of the panel in the scene below.
constexpr Vec2 Out{900, 0}, In{400, 0};

// A pencil, whose palette slides in beside the canvas, and a pattern tool, which has none.
class ToolsTest : public EngineTest {
 protected:
  // Only Pencil is listed in the palette's toolTypes, which is what leaves the pattern tool
  // without a panel. Both brushes start disabled, so no tool is chosen until a test taps one.
  ToolsTest() {
    UseBuiltContent();
    LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera]}
- {name: Page, components: [RidadUduzu]}
- name: Tools
  components: [ColoringBook.PaletteToolsController: {scrollBar: /Canvas}, AudioSource, ColoringBook.SoundController: {player: ., defaultTapSound: sounds/click}]
  children:
    - name: Pencil
      components:
        - RUBrush: {DrawMode: Pencil, enabled: false}
        - ColoringBook.PaletteTool: {toolTypes: Pencil, brush: ., scale: 2}
      children: [{name: Face}]
    - name: Patterns
      components:
        - RUBrush: {DrawMode: Pattern, enabled: false}
        - ColoringBook.PaletteTool: {toolTypes: Patterns, brush: .}
      children: [{name: Face}]
- name: Canvas
  components:
    - Canvas
    - ColoringBook.ScrollBarSelect:
        typeOfToolsPaint: [Palette]
        panel: [{rectTransform: Palette, startPosition: [900, 0], endPosition: [400, 0]}]
  children:
    - {name: Palette, components: [RectTransform, ColoringBook.TypeOfTools: {toolTypes: [Pencil]}]}
)");
    Step();
  }

  // The click goes straight to the tool through the handler interface, so neither a raycast nor a
  // position in the event matters.
  static void Tap(std::string_view tool) {
    PointerEvent event;
    static_cast<PointerClickHandler&>(Get<PaletteTool>(fmt::format("Tools/{}", tool)))
        .OnPointerClick(event);
  }
  static Vec2 Panel() { return Get<RectTransform>("Canvas/Palette").AnchoredPosition(); }
  static bool Sounding() { return Get<AudioSource>("Tools").IsPlaying(); }
  // Rounding to eight bits a channel lets colours be compared exactly.
  static Color32 Line() { return Color32::From(Get<RidadUduzu>("Page").GetColor()); }
};

TEST_F(ToolsTest, APaletteSlidesInForItsToolAndAwayForAToolWithoutOne) {
  EXPECT_EQ(Panel(), Out);
  Tap("Pencil");
  EXPECT_TRUE(Sounding());
  EXPECT_EQ(Get<RidadUduzu>("Page").GetDrawMode(), VezodOdod::CoreFramework::DrawMode::Pencil);
  // Thirty steps are enough for the whole slide, so the panel must stand exactly at its end.
  Step(30);
  EXPECT_EQ(Panel(), In);
  EXPECT_TRUE(Get("Canvas/Palette").IsActive());
  EXPECT_GT(Get("Tools/Pencil/Face").LocalPosition().y, 0);

  Tap("Patterns");
  Step(30);
  EXPECT_EQ(Panel(), Out);
  // Once out of view the palette is also switched off, not just moved away.
  EXPECT_FALSE(Get("Canvas/Palette").IsActive());
  EXPECT_EQ(Get("Tools/Pencil/Face").LocalPosition().y, 0);
  EXPECT_GT(Get("Tools/Patterns/Face").LocalPosition().y, 0);
}

TEST_F(ToolsTest, PatternsTurnTheLineWhiteAndAPencilKeepsTheColourLastChosen) {
  Tap("Pencil");
  Get<RidadUduzu>("Page").SetColor({0, 0, 1, 1});
  Tap("Patterns");
  EXPECT_EQ(Line(), (Color32{255, 255, 255, 255}));
  // Red is chosen while the pattern tool is active. The pencil must come back with it and not with
  // the blue it had when it was left, so the colour belongs to the page and not to the tool.
  Get<RidadUduzu>("Page").SetColor({1, 0, 0, 1});
  Tap("Pencil");
  EXPECT_EQ(Line(), (Color32{255, 0, 0, 255}));
}

// A tool's scale gives its brush its size, and the canvas keeps the name of the tool's brush.
TEST_F(ToolsTest, AToolPaintsWithItsBrushAtItsScale) {
  Tap("Pencil");
  // The pencil has scale 2 and the pattern tool sets none, so the two sizes differ and show whose
  // brush the page is using.
  EXPECT_EQ(Get<RidadUduzu>("Page").Pixels().BrushSize(), 10);
  Tap("Patterns");
  EXPECT_EQ(Get<RidadUduzu>("Page").Pixels().BrushSize(), 20);
  // The key is the page object's name. The value is the name of the object that holds the brush,
  // not its draw mode, which is Pattern.
  EXPECT_EQ(KeyValueStore::GetString("Page"), "Patterns");
}

TEST_F(ToolsTest, TappingTheChosenToolAgainDoesNothing) {
  Tap("Pencil");
  Step(60);
  // Silencing the source first means that a sound heard afterwards can only come from the second
  // tap.
  Get<AudioSource>("Tools").Stop();
  Tap("Pencil");
  // One step would show a slide that began again from outside; the thirty further on would show
  // the palette going away.
  Step();
  EXPECT_FALSE(Sounding());
  EXPECT_EQ(Panel(), In);
  Step(30);
  EXPECT_EQ(Panel(), In);
}

using ToolPartsTest = EngineTest;

// A brush tool's dab takes each colour that its palette chooses, and the pattern tool's swatch the
// chosen pattern; a hidden tool does not follow.
TEST_F(ToolPartsTest, AToolShowsWhatItsPaletteChoseLast) {
  UseBuiltContent();
  LoadYaml(R"(
- {name: Page, components: [RidadUduzu]}
- name: Tools
  children:
    - name: Brush
      components: [{ColoringBook.PaletteTool: {toolTypes: Brush, paintsSelector: /Canvas/Colours, paletteObjectparts: [Dab]}}]
      children: [{name: Dab, components: [SpriteRenderer]}]
    - name: Patterns
      components: [{ColoringBook.PaletteTool: {toolTypes: Patterns, paintsSelector: /Canvas/Patterns, paletteObjectparts: [Swatch]}}]
      children: [{name: Swatch, components: [SpriteRenderer]}]
- name: Canvas
  components: [Canvas]
  children:
    - name: Colours
      components: [RectTransform, ColoringBook.ArrangementObjects, ColoringBook.ColorOnSelect: {paintingObjectsContainer: .}]
      children:
        - {name: Red, components: [RectTransform, ColoringBook.BrushColorToggleController: {LineConfig: /Page, Color: [1, 0, 0, 1]}]}
        - {name: Blue, components: [RectTransform, ColoringBook.BrushColorToggleController: {LineConfig: /Page, Color: [0, 0, 1, 1]}]}
    - name: Patterns
      components: [RectTransform, ColoringBook.ArrangementObjects, ColoringBook.SelectPatternOnClick: {paintingObjectsContainer: .}]
      children:
        - name: Dots
          components: [RectTransform, ColoringBook.ChangeLineTextureOnClickController: {LineConfig: /Page}]
          children: [{name: Picture, components: [RectTransform, Image: {sprite: patterns/dots}]}]
)");
  Step();
  auto& colours = Get<ColorOnSelect>("Canvas/Colours");
  auto& dab = Get<SpriteRenderer>("Tools/Brush/Dab");
  // The index follows the order of the children in the container: 0 is Red and 1 is Blue.
  colours.ShowCurrentColor(1);
  EXPECT_EQ(dab.GetColor(), Color(0, 0, 1, 1));
  colours.ShowCurrentColor(0);
  EXPECT_EQ(dab.GetColor(), Color(1, 0, 0, 1));

  Get<SelectPatternOnClick>("Canvas/Patterns").ShowCurrentObject(0);
  // The swatch takes the sprite of the Picture image inside the chosen pattern's button.
  EXPECT_EQ(Get<SpriteRenderer>("Tools/Patterns/Swatch").GetSprite(),
            Assets::Load<Sprite>("patterns/dots"));
  // Each tool follows only its own paintsSelector, so choosing a pattern leaves the brush's dab as
  // it was.
  EXPECT_EQ(dab.GetColor(), Color(1, 0, 0, 1));

  Get("Tools/Brush").SetActive(false);
  // Blue is chosen while the brush tool is hidden, so its dab stays red.
  colours.ShowCurrentColor(1);
  EXPECT_EQ(dab.GetColor(), Color(1, 0, 0, 1));
}

}  // namespace
