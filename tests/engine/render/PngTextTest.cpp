/*
 * Checks that a keyed text can be added to an encoded PNG and read back, while the picture still
 * decodes.
 */
#include "engine/render/PngText.h"

#include "engine/render/Image.h"
#include "support/RenderTest.h"

namespace {

TEST(PngTextTest, KeepsANoteThatPicturesReadersPassOver) {
  constexpr Color32 red{255, 0, 0, 255};
  Image picture({3, 2}, red);
  Bytes png = PngText::With(picture.EncodePng(), "page", "abc123");
  EXPECT_EQ(PngText::Read(png, "page"), "abc123");
  // An unknown key and a picture without a note both read as nullopt; only bytes that are no
  // picture throw.
  EXPECT_EQ(PngText::Read(png, "other"), std::nullopt);
  EXPECT_EQ(PngText::Read(picture.EncodePng(), "page"), std::nullopt);
  EXPECT_TRUE(Image::EndsWhole(png));
  EXPECT_EQ(Image::Decode(png).At(2, 1), red);
  EXPECT_THROW(PngText::With(AsBytes("not a picture"), "page", "x"), DecodeError);
}

}  // namespace
