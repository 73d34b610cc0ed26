/*
 * Builds a book whose single scene is a jigsaw, then checks the cut pieces by their data and by
 * the pixels of their atlas. `Build` puts the cut to be tried into the book's source and returns
 * the mistakes found. The geometry rests on a picture of 1024 by 768.
 */
#include "engine/render/Image.h"
#include "formats/BOR.h"
#include "support/EngineTest.h"
#include "tools/books/BookCompiler.h"

using formats::ArrayList;
using formats::Hashtable;
using testing::HasSubstr;

namespace {

class JigsawCutterTest : public EngineTest {
 protected:
  std::vector<std::string> Build(const std::string& cut) {
    ReplaceFile(_folder / "sources/cat/book.yaml",
                AsBytes("id: 7\nlanguages: [en]\ntitle: {en: Cat}\nscenes:\n"
                        "  - {name: Puzzle, type: popup, raw: {popup: jigsaw, jigsaw_type: " +
                        cut + "}}\n"));
    Path assets = ASSETS_DIR, cache = CACHE_DIR;
    return tools::BuildBooks({_folder / "sources",
                              {assets / "books/common", assets / "common"},
                              _folder.Location(),
                              {cache / "media", cache / "illustrations", assets / "palette.yaml"}});
  }
  Path Edition() const { return _folder / "books/7-en"; }

  TemporaryFolder _folder;
};

TEST_F(JigsawCutterTest, CutsThePictureIntoPiecesWhoseTabsFitTheirNeighbours) {
  Build("{=jigsaw: {columns: 3, rows: 2}}");
  Bytes book = ReadFile(Edition() / "out.datalzf");
  Hashtable scene = formats::BOR::Decode(DecompressLzf(book, 1 << 20))
                        .As<Hashtable>()
                        .Get<ArrayList>("scenes")[0]
                        .As<Hashtable>();
  // The cut is replaced by a name made of columns and rows, which is also the folder that holds
  // its pieces.
  EXPECT_EQ(scene.Get("jigsaw_type", ""), "3x2");

  Hashtable data =
      formats::BOR::Decode(ReadFile(Edition() / "jigsaw/3x2/data.bor")).As<Hashtable>();
  engine::Image atlas = engine::Image::Decode(ReadFile(Edition() / "jigsaw/3x2/0.png"));
  EXPECT_EQ(data.GetInt("atlas_count"), 1);
  ArrayList pieces = data.Get<ArrayList>("pieces");
  ASSERT_EQ(pieces.Count(), 6u);

  // Whether a piece's shape covers the point that lies so far from its middle.
  auto covers = [&](const Hashtable& piece, Vec2 from) {
    ArrayList uv = piece.Get<ArrayList>("uv0");
    Vec2 low = uv[0].As<Vec2>(), high = uv[2].As<Vec2>();
    Vec2 size(piece.GetInt("w"), piece.GetInt("h"));
    // The offset is turned into a share of the piece's box, 0.5 being the middle, then into a
    // place between two opposite corners of its uv, and last into atlas pixels.
    Vec2 place = glm::mix(low, high, from / size + 0.5f) * Vec2(atlas.Width(), atlas.Height());
    return atlas.At(int(place.x), int(place.y)).a > 128;
  };
  // Tabs reach out by 0.22 of a row's height: 768 / 2 = 384, which gives about 84 pixels.
  float tab = 0.22f * 768 / 2;
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 2; ++row) {
      // Pieces are stored row by row, so in rows of three the right neighbour is the next one.
      Hashtable left = pieces[row * 3 + column].As<Hashtable>(),
                right = pieces[row * 3 + column + 1].As<Hashtable>();
      // Columns are 1024 / 3 = 341.3 apart, kept as whole pixels. The rows are 384 apart, so their
      // middles lie 192 to either side of the picture's.
      EXPECT_EQ(right.GetInt("x") - left.GetInt("x"), 341);
      EXPECT_EQ(left.GetInt("y"), row ? 192 : -192);
      float edge = 1024 / 3.f / 2;
      // Both probes lie about 34 pixels beyond the shared edge, each measured from its own piece's
      // middle, so they ask which of the two has the tab.
      bool out = covers(left, {edge + tab * 0.4f, 0}), in = covers(right, {-edge - tab * 0.4f, 0});
      EXPECT_NE(out, in) << "between " << column << " and " << column + 1 << " of row " << row;
      // Just inside the edge the left piece is solid if the tab is its own, and hollow if it takes
      // in its neighbour's.
      EXPECT_EQ(covers(left, {edge - tab * 0.4f, 0}), out)
          << "a hole in the piece that has none out";
      EXPECT_TRUE(covers(left, {0, 0}));
    }
  }
  Hashtable corner = pieces[0].As<Hashtable>();
  EXPECT_FALSE(covers(corner, {-1024 / 6.f - tab * 0.4f, 0})) << "no tab on the picture's edge";
}

TEST_F(JigsawCutterTest, RefusesAPuzzleWithoutPieces) {
  // No columns, too many pieces and an unknown shape are each refused with one mistake.
  for (const char* cut : {"{=jigsaw: {columns: 0, rows: 2}}", "{=jigsaw: {columns: 9, rows: 9}}",
                          "{=jigsaw: {columns: 2, rows: 2, shape: star}}"}) {
    EXPECT_THAT(Build(cut), testing::ElementsAre(HasSubstr("book.yaml:5"))) << cut;
  }
}

}  // namespace
