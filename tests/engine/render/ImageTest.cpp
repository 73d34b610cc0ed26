#include "engine/render/Image.h"

#include "engine/render/Texture.h"
#include "support/RenderTest.h"

namespace {

// Red below, and half-transparent blue above.
Image TwoBands() {
  Image image({32, 32}, {0, 0, 255, 128});
  std::ranges::fill(image.Pixels().first(32 * 16), Color32{255, 0, 0, 255});
  return image;
}

TEST(ImageTest, SurvivesEncodingTheRightWayUp) {
  Image original = TwoBands();
  EXPECT_TRUE(std::ranges::equal(Image::Decode(original.EncodePng()).Pixels(), original.Pixels()));
  EXPECT_THAT(Image::Decode(original.EncodeJpeg()).At(5, 2), IsColor(Color{1, 0, 0}));
}

TEST(ImageTest, DecodesWithTheFilesLastRowFirst) {
  // One column: white, and black below it.
  Image image =
      Image::Decode(FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAAAAAC86un7AAAA"
                               "DElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"));
  EXPECT_THAT(image.At(0, 0), IsColor(Color::Black));
  EXPECT_THAT(image.At(0, 1), IsColor(Color::White));
}

TEST(ImageTest, RefusesWhatIsNotAWholePicture) {
  Bytes png = TwoBands().EncodePng();
  for (ByteView bytes : {ByteView(), AsBytes("BM not a picture"), ByteView(png).first(50),
                         AsBytes("RIFF1234WEBPVP8L damaged")}) {
    EXPECT_THROW(Image::Decode(bytes), DecodeError) << bytes.size();
  }
}

TEST(ImageTest, ShrinkingCountsEveryPixelButNoHiddenColour) {
  Image image({8, 8}, {0, 255, 0, 0});
  for (int y = 0; y < 8; ++y) image.At(0, y) = {255, 0, 0, 255};
  EXPECT_THAT(image.Resized({1, 1}).At(0, 0), IsColor(Color{1, 0, 0, 0.125f}));
}

TEST(TextureTest, GivesBackStraightPixelsFromAPack) {
  Bytes packed = CompressLzf(Bytes{128, 0, 0, 128});
  EXPECT_THAT(Texture::FromCompressed({1, 1}, packed)->Pixels().At(0, 0),
              IsColor(Color{1, 0, 0, 0.5f}));
  EXPECT_THROW(Texture::FromCompressed({2, 1}, packed)->Pixels(), DecodeError);
  // More pixels than it holds are refused, not written past its end.
  EXPECT_THROW(Texture::FromCompressed({1, 1}, CompressLzf(Bytes(8, 1)))->Pixels(), DecodeError);
}

}  // namespace
