/*
 * Renders a text object in front of a camera and compares pixels with the places its layout gives,
 * through changes of scale, style, font size and glyph corners. Show builds the scene from a few
 * YAML fields, and PixelOf turns a glyph's place in the layout into a place on the screen, which
 * holds while the object stands unscaled at the origin.
 */
#include "engine/text/WorldText.h"

#include "engine/text/GlyphAtlas.h"
#include "support/RenderTest.h"

namespace {

class WorldTextTest : public RenderTest {
 protected:
  WorldTextTest() : RenderTest({400, 400}) {}

  // One unit is 40 pixels.
  WorldText& Show(const std::string& fields) {
    LoadYaml(
        "- {name: Camera, position: [0, 0, -10], components: "
        "[Camera: {size: 5, background: '#000000'}]}\n"
        "- {name: Text, components: [WorldText: {" +
        fields + "}]}");
    return Get<WorldText>("Text");
  }
  static Vec2 PixelOf(const TextGlyph& glyph) {
    // Half the sum of the corners is the centre, and 40 pixels a unit make that the sum times 20;
    // 200 is the middle of the screen. A centre at x = 1 gives 2 * 20 + 200 = 240.
    return Vec2(glyph.corners[0] + glyph.corners[2]) * 20.f + 200.f;
  }
  Color32 At(Vec2 pixel) { return Frame().At(pixel.x, pixel.y); }
};

TEST_F(WorldTextTest, StaysSharpAtAnySize) {
  WorldText& text = Show("text: I, bold: true");
  for (float scale : {0.7f, 1.f, 3.3f, 9.f}) {
    text.Object().SetLocalScale(Vec3(scale));
    Image frame = Frame();
    auto row = frame.Pixels().subspan(200 * 400, 400);
    float stem = text.Layout().Glyphs()[0].corners[2].x - text.Layout().Glyphs()[0].corners[0].x;
    EXPECT_NEAR(std::ranges::count_if(row, [](Color32 c) { return c.r > 127; }), stem * 40 * scale,
                1.5f);
    // Only the pixels at the stem's two edges may be half lit, however large it is drawn; a
    // blurred stem would have more.
    EXPECT_LE(std::ranges::count_if(row, [](Color32 c) { return c.r > 25 && c.r < 230; }), 4);
  }
}

TEST_F(WorldTextTest, DrawsTagsOutlineAndShadowInOneCall) {
  WorldText& text = Show(
      "text: 'I  <color=#ff0000>I', fontSize: 4, color: '#ffff00', outline: 0.1, "
      "outlineColor: '#0000ff', shadow: [0.25, 0], shadowColor: '#00ff00'");
  Vec2 plain = PixelOf(text.Layout().Glyphs()[0]);
  EXPECT_THAT(At(plain), IsColor((Color{1, 1, 0})));
  EXPECT_THAT(At(plain - Vec2(14, 0)), IsColor((Color{0, 0, 1})));
  // The shadow's offset counts in font sizes: 0.25 * 4 is one unit, or 40 pixels.
  EXPECT_THAT(At(plain + Vec2(40, 0)), IsColor((Color{0, 1, 0})));
  EXPECT_THAT(At(PixelOf(text.Layout().Glyphs()[1])), IsColor((Color{1, 0, 0})));
  EXPECT_EQ(DrawFrame().drawCalls, 1);
  EXPECT_EQ(text.ShownText(), "I  I");
}

TEST_F(WorldTextTest, DrawsEditedGlyphsWhereTheyWereMoved) {
  WorldText& text = Show("fontSize: 1.5, bold: true");
  // The camera sees x from -5 to 5, so the object itself is out of view. The text shows only if
  // drawing goes by the edited corners.
  text.Object().SetLocalPosition({-20, 0, 0});
  text.LaidOut.Add(this, [](TextLayout& layout) {
    for (TextGlyph& glyph : layout.EditGlyphs()) {
      for (Vec3& corner : glyph.corners) corner.x += 20;
      glyph.color = Color32{0, 255, 0};
    }
  });
  text.SetText("I");
  EXPECT_THAT(At({200, 200}), IsColor((Color{0, 1, 0})));
}

TEST_F(WorldTextTest, TheAtlasStaysSmallAndRightWhileSizesChange) {
  WorldText& text = Show("text: ABCDEFGHKMNOQRSUVWXYZ");
  Image before = Frame();
  int mostPages = 0;
  for (float size = 2; size < 13; size *= 1.2f) {
    text.SetFontSize(size);
    DrawFrame();
    mostPages = std::max(mostPages, GlyphAtlas::PageCount());
    Step();
  }
  // Having fewer pages than at the peak shows that pages for sizes no longer in use were given up.
  EXPECT_LT(GlyphAtlas::PageCount(), mostPages);
  text.SetFontSize(1);
  DrawFrame();
  // Back at the size it began with, the text must match the first picture pixel for pixel, or the
  // atlas has mixed up its glyphs.
  EXPECT_TRUE(std::ranges::equal(Frame().Pixels(), before.Pixels()));
}

}  // namespace
