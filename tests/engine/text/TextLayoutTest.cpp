/*
 * Lays out strings in a box and checks the lines, glyphs, carets, links and sizes that come out.
 * Lay gives the text, the fixture's style and a box to a single layout, replacing what it held,
 * and Lines and Seen turn the outcome back into readable text. Most widths are measured from
 * sample words instead of written as numbers, so the cases do not hang on one font's exact widths.
 * A change to the style counts from the next Lay on.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFace.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class TextLayoutTest : public EngineTest {
 protected:
  void Lay(std::string_view text, Vec2 box = {1000, 1000}) {
    layout.Set(text, style, Rect::FromCorners({}, box));
  }
  // Replaces the current layout with this text, so a test measures its samples before it lays the
  // text it wants to look at.
  float WidthOf(std::string_view text) {
    Lay(text);
    return layout.PreferredWidth();
  }
  Texts Lines() const {
    Texts lines;
    for (const TextLine& line : layout.Lines()) {
      // The range includes the spaces and line breaks that end a line, which is why the expected
      // lines carry them.
      lines.push_back(EncodeUtf8(layout.Characters().substr(line.start, line.end - line.start)));
    }
    return lines;
  }
  // The characters of a line's glyphs, from left to right.
  std::u32string Seen(int line) const {
    std::u32string seen;
    for (const TextGlyph& glyph : layout.Glyphs()) {
      if (glyph.line == line) seen += layout.Characters()[glyph.character];
    }
    return seen;
  }

  TextStyle style{.size = 20, .alignment = TextAlignment::TopLeft};
  TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
  struct Case {
    std::string text, widest;
    Texts lines;
  };
  // Each box is just as wide as the sample in `widest`. Spaces at a line's end may hang over it, a
  // hyphen allows a break after it and a no-break space forbids one. A word that is too wide is
  // split, with at least one character on each line even where none fits. Text that is empty or
  // ends in a break still has a last, empty line.
  for (const auto& [text, widest, lines] : {
           Case{"one two three", "one two", {"one two ", "three"}},
           Case{"one    two", "one ", {"one    ", "two"}},
           Case{"ice-cream", "cream", {"ice-", "cream"}},
           Case{"ooooo", "oo", {"oo", "oo", "o"}},
           Case{"WW", "i", {"W", "W"}},
           Case{"a b\u00a0b", "b\u00a0b", {"a ", "b\u00a0b"}},
           Case{"a\r\n\nb\n", "wide", {"a\r\n", "\n", "b\n", ""}},
           Case{"жил был кот", "жил был", {"жил был ", "кот"}},
           Case{"", "wide", {""}},
       }) {
    Lay(text, {WidthOf(widest), 1000});
    EXPECT_EQ(Lines(), lines);
  }
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndKnowsWhatRoomItNeeds) {
  float width = WidthOf("three");
  style.lineSpacing = 2;
  // A line of size 20 is 25 high, and with a spacing of 2 the second adds 50, so the text is 75
  // high. With y pointing up, it starts at 200 - 75 = 125 when at the top and at 62.5 when
  // centred. The space after "three" does not count towards the width.
  for (auto [alignment, corner] : {std::pair(TextAlignment::TopLeft, Vec2(0, 125)),
                                   std::pair(TextAlignment::Center, Vec2(150 - width / 2, 62.5f)),
                                   std::pair(TextAlignment::BottomRight, Vec2(300 - width, 0))}) {
    style.alignment = alignment;
    Lay("one\nthree ", {300, 200});
    EXPECT_THAT(layout.Area().Min(), IsNear(corner));
    EXPECT_THAT(layout.Area().Size(), IsNear(Vec2(width, 75)));
  }
  Lay("three three");
  EXPECT_FLOAT_EQ(layout.PreferredHeight(layout.PreferredWidth()), 25);
  EXPECT_FLOAT_EQ(layout.PreferredHeight(width), 75);
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWord) {
  float width = WidthOf("Einstellungen");
  style.minSize = 8;
  // Half the width halves the size to 10, and a height of 15 instead of 25 gives 20 * 15 / 25 =
  // 12. The last box is far too small, so the size stops at the minimum of 8.
  for (auto [box, size] : {std::pair(Vec2(width, 25), 20.f), std::pair(Vec2(width / 2, 500), 10.f),
                           std::pair(Vec2(width, 15), 12.f), std::pair(Vec2(1, 1), 8.f)}) {
    Lay("Einstellungen", box);
    EXPECT_NEAR(layout.FittedSize(), size, 0.1f);
  }
}

TEST_F(TextLayoutTest, CutsWhatOverflows) {
  // A height of 30 has room for one line of 25 but not for two.
  Vec2 box(WidthOf("one two"), 30);
  style.overflow = TextOverflow::Truncate;
  Lay("one two three", box);
  EXPECT_THAT(Lines(), ElementsAre("one two "));

  style.overflow = TextOverflow::Ellipsis;
  for (bool wrap : {true, false}) {
    style.wrap = wrap;
    Lay("one two three", box);
    GlyphShape last = layout.Glyphs().back().shape;
    EXPECT_EQ(last.index, last.face->GlyphFor(U'…'));
    EXPECT_LE(layout.Area().width, box.x);
    // Text that fits must keep all its letters and get no ellipsis. Spaces have no glyphs, hence
    // "onetwo".
    Lay("one two", box);
    EXPECT_EQ(Seen(0), U"onetwo");
  }
  Lay("", {-5, -5});
  EXPECT_TRUE(layout.Glyphs().empty());
}

TEST_F(TextLayoutTest, ObeysTagsAndShowsWhatOnlyLooksLikeOne) {
  // A closing tag without an opening one vanishes, while a tag with an unknown name or an
  // unreadable value stays visible as plain text.
  for (auto [text, shown] :
       {std::pair("<b>a</b><br></size>b", U"a\nb"), std::pair("1 < 2 <b>> 0", U"1 < 2 > 0"),
        std::pair("<color=#12>a<size=nan><x>", U"<color=#12>a<size=nan><x>"),
        std::pair("<><b", U"<><b")}) {
    Lay(text);
    EXPECT_EQ(layout.Characters(), shown);
  }

  // The space has no glyph, so `e` is the fifth glyph though it is the sixth character. When the
  // inner colour closes, `d` falls back to the outer red. 50% is taken of the style's 20, and the
  // line is as high as its largest size asks: 40 * 1.25 = 50.
  Lay("a<color=#ff0000>b<size=40><color=\"blue\">c</color>d</size></color> <size=50%><b>e");
  auto glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 5);
  EXPECT_FALSE(glyphs[0].color || glyphs[4].color);
  EXPECT_EQ(glyphs[2].color, (Color32{0, 0, 255}));
  EXPECT_EQ(glyphs[3].color, (Color32{255, 0, 0}));
  EXPECT_EQ(glyphs[3].size, 40);
  EXPECT_EQ(glyphs[4].size, 10);
  EXPECT_TRUE(glyphs[4].shape.face->IsBold());
  EXPECT_EQ(glyphs[4].word, 1);
  EXPECT_FLOAT_EQ(layout.Area().height, 50);

  style.tags = false;
  Lay("<b>a");
  EXPECT_EQ(layout.Characters(), U"<b>a");
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
  Lay("<link=terms>aa</link> bb <link=\"privacy\">cc\ndd</link>");
  EXPECT_THAT(layout.Links(), ElementsAre("terms", "privacy"));
  std::vector<int> links;
  for (const TextGlyph& glyph : layout.Glyphs()) {
    // The mean of two opposite corners is the glyph's centre. The second link runs across the line
    // break, so the letters of both lines must find it.
    links.push_back(layout.LinkAt((glyph.corners[0] + glyph.corners[2]) / 2.f));
  }
  EXPECT_THAT(links, ElementsAre(0, 0, -1, -1, 1, 1, 1, 1));
  EXPECT_EQ(layout.LinkAt({500, layout.Lines()[1].baseline}), -1);
}

TEST_F(TextLayoutTest, JoinsArabicAndReadsEachLineFromTheRight) {
  // Glyphs are read from left to right, so the Arabic letters appear reversed, while the digits
  // keep their order.
  Lay("سلم 12 عمر", {WidthOf("سلم 12"), 100});
  EXPECT_EQ(Seen(0), U"12ملس");
  EXPECT_EQ(Seen(1), U"رمع");
  // The fourth glyph from the left is the middle letter of the first word. Joined to its
  // neighbours it needs another shape than the letter has alone, and index 0 would mean that the
  // font lacks it.
  GlyphShape joined = layout.Glyphs()[3].shape;
  EXPECT_NE(joined.index, 0);
  EXPECT_NE(joined.index, joined.face->GlyphFor(U'ل'));
}

TEST_F(TextLayoutTest, CaretsAdvanceWithTheTextAndAreFoundAgain) {
  for (auto [text, direction] : {std::pair("fi a  \nb\n", 1), std::pair("سلم عمر ", -1)}) {
    Lay(text);
    for (int i = 0; i <= std::ssize(layout.Characters()); ++i) {
      // In the first turn this asks for the caret at -1, whose place the check below ignores.
      Rect caret = layout.Caret(i), previous = layout.Caret(i - 1);
      EXPECT_EQ(layout.CaretAt(caret.Center()), i) << text;
      // Each caret lies further along the reading direction than the one before, or on a lower
      // line.
      EXPECT_TRUE(i == 0 || caret.y < previous.y || (caret.x - previous.x) * direction > 0) << i;
    }
  }
  Lay("e\u0301\nb");
  // The accent belongs to the letter before it, so the end of the first line is 2. A point above
  // the text counts for the first line.
  EXPECT_EQ(layout.CaretAt({900, 2000}), 2);
}

TEST_F(TextLayoutTest, TakesAFontFromBytesAndRefusesAnythingElse) {
  Bytes file = ReadFile("/usr/share/fonts/truetype/andika/Andika-Regular.ttf");
  style.font = Assets::Load<Font>("Andika");
  float width = WidthOf("Hello");
  style.font = Font::FromBytes(file);
  // The bytes hold only the regular face, so bold is made by thickening its glyphs, which must not
  // change their widths.
  EXPECT_EQ(WidthOf("<b>Hello"), width);
  EXPECT_TRUE(layout.Glyphs()[0].shape.thickened);

  file.resize(100);
  EXPECT_THROW(Font::FromBytes(file), DecodeError);
  EXPECT_THROW(Font::FromBytes({}), DecodeError);
}

}  // namespace
