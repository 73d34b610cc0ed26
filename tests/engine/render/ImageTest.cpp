/*
 * Checks how picture files turn into pixels and back, and how textures put off that work. Most
 * tests build a small image in memory, encode it, and read it back whole, by its header only, or
 * cut short; a few files are spelled out as bytes where the exact layout matters. Rows count from
 * the bottom throughout, and input that cannot be read must end in DecodeError.
 */
#include "engine/render/Image.h"

#include "engine/render/Texture.h"
#include "support/RenderTest.h"

namespace {

using namespace std::literals;

// Red below, and half-transparent blue above.
Image TwoBands() {
  Image image({32, 32}, {0, 0, 255, 128});
  // Row 0 is the bottom one, so the first 32 * 16 = 512 of the 1024 pixels are rows 0 to 15.
  std::ranges::fill(image.Pixels().first(32 * 16), Color32{255, 0, 0, 255});
  return image;
}

TEST(ImageTest, SurvivesEncodingTheRightWayUp) {
  Image original = TwoBands();
  EXPECT_TRUE(std::ranges::equal(Image::Decode(original.EncodePng()).Pixels(), original.Pixels()));
  // JPEG is lossy and drops alpha, so only one pixel is compared, well inside the red band, where
  // the edge at row 16 cannot bleed into it.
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
  // The first 50 bytes of a PNG hold its 33 bytes of signature and header but only the start of
  // its pixel data.
  for (ByteView bytes : {ByteView(), AsBytes("BM not a picture"), ByteView(png).first(50),
                         AsBytes("RIFF1234WEBPVP8L damaged")}) {
    EXPECT_THROW(Image::Decode(bytes), DecodeError) << bytes.size();
  }
}

TEST(ImageTest, ReadsTheSizeAndAPossibleAlphaFromTheHeaderAlone) {
  // Only as far as the size.
  auto webp = [](std::string_view chunk, std::string_view header) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    std::string file = "RIFF\x40\0\0\0WEBP"s + std::string(chunk) + "\x20\0\0\0"s;
    file += header;
    return Bytes(file.begin(), file.end());
  };
  const struct {
    Bytes file;
    Vec2Int size;
    bool mayBeTranslucent;
  } cases[] = {
      {TwoBands().EncodePng(), {32, 32}, true},
      {Image({3, 2}, {10, 20, 30, 255}).EncodeJpeg(), {3, 2}, false},
      // Grey, which leaves no room for alpha.
      {FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAAAAAC86un7AAAADElEQVR4nGP4z8AAAAMBAQDJ/"
                  "pLvAAAAAElFTkSuQmCC"),
       {1, 2},
       false},
      {FromBase64("UklGRhoAAABXRUJQVlA4TA0AAAAvAAAAEAcQERGIiP4HAA=="), {1, 1}, true},
      {webp("VP8 ", "\0\0\0\x9d\x01\x2a\x10\x05\xe8\x43"sv), {1296, 1000}, false},
      {webp("VP8X", "\x10\0\0\0\xff\x07\0\x01\0\0"sv), {2048, 2}, true},
  };
  for (const auto& [file, size, mayBeTranslucent] : cases) {
    Image::Header header = Image::ReadHeader(file);
    EXPECT_EQ(header.size, size) << file.size();
    EXPECT_EQ(header.mayBeTranslucent, mayBeTranslucent) << file.size();
    // The files made by webp are 30 bytes long and have no pixels to decode, so small files stop
    // at the header.
    if (file.size() > 60) EXPECT_EQ(Image::Decode(file).Size(), size);
  }
  for (ByteView bytes :
       {ByteView(), AsBytes("BM not a picture"), AsBytes("\xff\xd8\xff\xe0\0\x10JF"sv),
        AsBytes("RIFF1234WEBPVP8L damaged")}) {
    EXPECT_THROW(Image::ReadHeader(bytes), DecodeError) << bytes.size();
  }
}

TEST(ImageTest, TellsAWholeFileFromOneCutShort) {
  const Bytes webp = FromBase64("UklGRhoAAABXRUJQVlA4TA0AAAAvAAAAEAcQERGIiP4HAA==");
  for (const Bytes& whole : {TwoBands().EncodePng(), TwoBands().EncodeJpeg(), webp}) {
    EXPECT_TRUE(Image::EndsWhole(whole)) << whole.size();
    Bytes trailed = whole;
    trailed.resize(whole.size() + 16);
    EXPECT_TRUE(Image::EndsWhole(trailed)) << whole.size();
    // Even 8 bytes off the 34-byte WebP leaves 26, and its size fields end at byte 25, so the
    // header still reads.
    for (size_t cut : {1u, 2u, 8u}) {
      ByteView shorter = ByteView(whole).first(whole.size() - cut);
      EXPECT_NO_THROW(Image::ReadHeader(shorter));
      EXPECT_FALSE(Image::EndsWhole(shorter)) << whole.size() << " less " << cut;
    }
  }
  EXPECT_FALSE(Image::EndsWhole(AsBytes("BM not a picture")));
}

TEST(ImageTest, ShrinkingCountsEveryPixelButNoHiddenColour) {
  Image image({8, 8}, {0, 255, 0, 0});
  for (int y = 0; y < 8; ++y) image.At(0, y) = {255, 0, 0, 255};
  // Eight of 64 pixels are opaque, so alpha is 8 / 64 = 0.125. Colour is weighted by alpha, or the
  // invisible green would tint the red.
  EXPECT_THAT(image.Resized({1, 1}).At(0, 0), IsColor(Color{1, 0, 0, 0.125f}));
}

TEST(TextureTest, GivesBackStraightPixelsFromAPack) {
  // The packed colour is already multiplied by its alpha: red 128 over alpha 128 comes back as
  // full red at about half alpha.
  Bytes packed = CompressLzf(Bytes{128, 0, 0, 128});
  EXPECT_THAT(Texture::FromCompressed({1, 1}, packed)->Pixels().At(0, 0),
              IsColor(Color{1, 0, 0, 0.5f}));
  // Two pixels need 8 bytes and the pack unpacks to 4.
  EXPECT_THROW(Texture::FromCompressed({2, 1}, packed)->Pixels(), DecodeError);
  // More pixels than it holds are refused, not written past its end.
  EXPECT_THROW(Texture::FromCompressed({1, 1}, CompressLzf(Bytes(8, 1)))->Pixels(), DecodeError);
}

// A texture of a file holds nothing else until its pixels are needed, and the device lets go of
// them once it has its copy.
TEST(TextureTest, DecodesAFileOnlyWhenItsPixelsAreNeeded) {
  Bytes png = TwoBands().EncodePng();
  auto translucent = Texture::Decode(png);
  EXPECT_EQ(translucent->Size(), Vec2Int(32, 32));
  EXPECT_FALSE(translucent->IsOpaque());
  EXPECT_TRUE(std::ranges::equal(translucent->Pixels().Pixels(), TwoBands().Pixels()));
  EXPECT_TRUE(Texture::Decode(Image({4, 4}, {1, 2, 3, 255}).EncodePng())->IsOpaque());
  // JPEG stores no alpha, so even an alpha of 0 comes back opaque.
  EXPECT_TRUE(Texture::Decode(Image({4, 4}, {1, 2, 3, 0}).EncodeJpeg())->IsOpaque());
  EXPECT_THROW(Texture::Decode(AsBytes("BM not a picture")), DecodeError);

  // A file that is damaged past its header says so once, and then shows nothing.
  auto cut = Texture::Decode(ByteView(png).first(60));
  EXPECT_THROW(cut->Pixels(), DecodeError);
  // Only the first request throws; later ones get clear pixels, which is why the texture must not
  // count as opaque.
  EXPECT_THAT(cut->Pixels().At(3, 3), IsColor(Color::Clear));
  EXPECT_FALSE(cut->IsOpaque());
}

}  // namespace
