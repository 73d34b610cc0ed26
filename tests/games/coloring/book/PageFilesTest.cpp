#include "engine/render/PngText.h"
#include "games/coloring/book/PaintPage.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

// A page painted all in one colour, on a canvas as small as a test needs.
Image Painted(Color32 colour) { return Image({8, 6}, colour); }

constexpr Color32 PageRed{255, 0, 0, 255}, PageBlue{0, 0, 255, 255};

class PageFilesTest : public testing::Test {
 protected:
  std::optional<Image> Tile() const { return PageFiles::Tile(_work, _icon, {}); }
  void Keep(Color32 colour, uint64_t serial = PageFiles::NextSerial()) {
    PageFiles::Keep(_work, _icon, serial, Painted(colour), {});
  }
  Color32 TileColour() const { return Tile().value().At(200, 160); }

  TemporaryFolder _folder;
  Path _work = _folder / "cat.png", _icon = _folder / "cat.icon.png";
};

TEST_F(PageFilesTest, ATileShowsThePageAsItWasKept) {
  EXPECT_FALSE(Tile());
  Keep(PageRed);
  EXPECT_EQ(TileColour(), PageRed);
  Keep(PageBlue);
  EXPECT_EQ(TileColour(), PageBlue);
}

// A crash between the two files, a tile that could not be written, or one that is damaged: the
// tile follows the page, and is kept again so.
TEST_F(PageFilesTest, ATileThatLagsBehindItsPageIsMadeAgainFromIt) {
  const std::vector<std::pair<std::string, std::function<void(const Path&, const Bytes&)>>> cases{
      {"left from before", [](const Path& icon, const Bytes& old) { ReplaceFile(icon, old); }},
      {"missing", [](const Path& icon, const Bytes&) { std::filesystem::remove(icon); }},
      {"damaged", [](const Path& icon, const Bytes&) { ReplaceFile(icon, AsBytes("garbage")); }},
      {"cut short",
       [](const Path& icon, const Bytes& old) { ReplaceFile(icon, ByteView(old).first(60)); }},
  };
  for (const auto& [name, spoil] : cases) {
    Keep(PageRed);
    Bytes old = ReadFile(_icon);
    Keep(PageBlue);
    spoil(_icon, old);
    EXPECT_EQ(TileColour(), PageBlue) << name;
    EXPECT_EQ(PngText::Read(ReadFile(_icon), "page"), Sha256(ReadFile(_work))) << name;
  }
}

TEST_F(PageFilesTest, APageThatCannotBeReadTakesItsTileWithIt) {
  Keep(PageRed);
  ReplaceFile(_work, ByteView(ReadFile(_work)).first(40));
  EXPECT_FALSE(Tile());
  EXPECT_FALSE(std::filesystem::exists(_icon));
  Keep(PageRed);
  std::filesystem::remove(_work);
  EXPECT_FALSE(Tile());
  EXPECT_FALSE(std::filesystem::exists(_icon));
}

// A worker that comes late with strokes older than those already kept.
TEST_F(PageFilesTest, AnOlderKeepingNeverUndoesANewerOne) {
  uint64_t older = PageFiles::NextSerial(), newer = PageFiles::NextSerial();
  Keep(PageBlue, newer);
  Keep(PageRed, older);
  EXPECT_EQ(Image::Decode(ReadFile(_work)).At(0, 0), PageBlue);
  EXPECT_EQ(TileColour(), PageBlue);
}

}  // namespace
