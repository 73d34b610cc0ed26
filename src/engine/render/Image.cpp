/*
 * Decodes and encodes pictures through SDL_image, reads file headers by hand, and samples, crops
 * and resizes. Surfaces hold their rows from the top and `Image` from the bottom, so copies in
 * both directions go through `RowFromBottom`. Mixing works on premultiplied colours and gives back
 * straight ones. A file that is in none of the three formats ends in `DecodeError`.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/base/Errors.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// Each codec would otherwise set itself up at first use, unguarded against other threads.
void PrepareCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

// Files count rows from the top.
Color32* RowFromBottom(const Surface& surface, int row) {
  // Steps by `pitch` and not by the width, since SDL may pad its rows. In a surface 3 high, row 0
  // is the surface's row 2.
  auto* top = static_cast<uint8_t*>(surface->pixels);
  return reinterpret_cast<Color32*>(top + ptrdiff_t{surface->h - 1 - row} * surface->pitch);
}

// A stream for writing, with just `seek` and `write` given. It keeps a pointer to `bytes`, which
// must outlive it.
Stream AppendingStream(Bytes& bytes) {
  Stream stream(SDL_AllocRW(), SDL_FreeRW);
  if (!stream) throw std::bad_alloc();
  stream->hidden.unknown.data1 = &bytes;
  // Stays at the end wherever it is asked to go, and gives the length so far, which is where the
  // next write lands.
  stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<Bytes*>(self->hidden.unknown.data1)->size();
  };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    Append(*static_cast<Bytes*>(self->hidden.unknown.data1),
           {static_cast<const uint8_t*>(data), size * count});
    // SDL counts the objects written here, not the bytes.
    return count;
  };
  return stream;
}

// `save` gets the surface and the stream, and returns 0 when it succeeds.
template <class Save>
Bytes Encode(const Image& image, Save save) {
  PrepareCodecs();
  // Past this there is at least one pixel, so the row addresses taken below exist.
  if (image.IsEmpty()) throw std::invalid_argument("An empty picture cannot be encoded");
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) throw std::bad_alloc();
  for (int y = 0; y < image.Height(); ++y) {
    std::copy_n(&image.Pixels()[y * image.Width()], image.Width(), RowFromBottom(surface, y));
  }
  Bytes bytes;
  // The temporary stream lives until `save` has returned, and `bytes` is declared before it and
  // outlives it.
  if (save(surface.get(), AppendingStream(bytes).get()) != 0) {
    throw std::runtime_error(std::string("The picture could not be encoded: ") + IMG_GetError());
  }
  return bytes;
}

using Header = Image::Header;
constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The length is compared first, so that `subspan` stays within the bytes; a file that is too short
// simply does not match.
bool Starts(ByteView bytes, std::string_view with, size_t at = 0) {
  return bytes.size() >= at + with.size() && AsText(bytes.subspan(at, with.size())) == with;
}

// Chunks up to the pixels: a palette or a colour key may make some of them transparent.
Header PngHeader(ByteReader file) {
  // Passes the signature and the first chunk's length and type, 8 bytes each, so the width is read
  // at byte 16.
  file.Seek(sizeof PngSignature + 8);
  Header header;
  header.size.x = file.Read<uint32_t, std::endian::big>();
  header.size.y = file.Read<uint32_t, std::endian::big>();
  file.Take(1);
  uint8_t colorType = file.Read<uint8_t>();
  constexpr uint8_t Gray = 0, Rgb = 2;
  bool hasKey = false;
  file.Seek(file.Position() + 3 + 4);  // the rest of the header and its checksum
  while (!file.AtEnd()) {
    uint32_t length = file.Read<uint32_t, std::endian::big>();
    std::string_view type = AsText(file.Take(4));
    if (type == "IDAT" || type == "IEND") break;
    hasKey |= type == "tRNS";
    // A chunk's length counts its data alone; the checksum of 4 bytes follows.
    file.Take(length);
    file.Take(4);
  }
  // Grey and RGB have no alpha of their own and need a key. Every other type counts as
  // translucent, even a palette without a key.
  header.mayBeTranslucent = !(colorType == Gray || colorType == Rgb) || hasKey;
  return header;
}

// The first frame header, after markers that each give their length.
Header JpegHeader(ByteReader file) {
  file.Seek(2);
  for (;;) {
    if (file.Read<uint8_t>() != 0xff) throw DecodeError("A JPEG file is damaged");
    uint8_t marker = file.Read<uint8_t>();
    if (marker == 0xff) {
      file.Seek(file.Position() - 1);  // padding before a marker
      continue;
    }
    if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) continue;  // markers without length
    uint16_t length = file.Read<uint16_t, std::endian::big>();
    // The length includes its own two bytes, so 2 is an empty segment and less would make `length
    // - 2` negative.
    if (length < 2) throw DecodeError("A JPEG file is damaged");
    // Frame headers share this range with three other markers: Huffman tables, a reserved one and
    // arithmetic coding conditions.
    bool isFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
      file.Take(1);
      int height = file.Read<uint16_t, std::endian::big>();
      // The height comes before the width in the file, so it has to be read first.
      return {{file.Read<uint16_t, std::endian::big>(), height}, false};
    }
    file.Take(length - 2);
  }
}

// The first chunk tells the kind: lossy, lossless or extended. Each stores its size differently.
Header WebpHeader(ByteReader file) {
  file.Seek(12);
  std::string_view chunk = AsText(file.Take(4));
  file.Take(4);
  if (chunk == "VP8 ") {
    file.Take(3);
    if (AsText(file.Take(3)) != "\x9d\x01\x2a") throw DecodeError("A WebP file is damaged");
    // The size takes the lower 14 bits; the upper two are a scaling hint.
    int width = file.Read<uint16_t>() & 0x3fff;
    return {{width, file.Read<uint16_t>() & 0x3fff}, false};
  }
  if (chunk == "VP8L") {
    if (file.Read<uint8_t>() != 0x2f) throw DecodeError("A WebP file is damaged");
    uint32_t bits = file.Read<uint32_t>();
    // From the lowest bit: 14 bits of width less one, 14 of height less one, then the alpha flag.
    // 0x000fc063 gives 99 + 1 by 63 + 1, so 100 by 64 without alpha.
    return {{int(bits & 0x3fff) + 1, int(bits >> 14 & 0x3fff) + 1}, (bits >> 28 & 1) != 0};
  }
  if (chunk == "VP8X") {
    constexpr uint8_t HasAlpha = 0x10;
    uint8_t flags = file.Read<uint8_t>();
    file.Take(3);
    auto side = [&] {
      ByteView raw = file.Take(3);
      // Three bytes, lowest first, hold the side less one: 0x7f, 0x02, 0x00 is 639, so 640.
      return (raw[0] | raw[1] << 8 | raw[2] << 16) + 1;
    };
    int width = side();
    // Braces evaluate from left to right, so this second call reads the height.
    return {{width, side()}, (flags & HasAlpha) != 0};
  }
  throw DecodeError("A WebP file is damaged");
}

Color Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
// Without alpha there is no colour to recover, and the division would be by zero.
Color Unpremultiply(Color c) { return c.a > 0 ? (c * (1 / c.a)).WithAlpha(c.a) : Color::Clear; }

}  // namespace

Color32 Color32::Unpremultiplied() const {
  if (a == 0 || a == 255) return *this;
  // Half of `a` is added to round to the nearest: 64 at alpha 128 gives 16384 / 128 = 128. A
  // channel above its alpha would pass 255 and is held there.
  auto divide = [&](int c) { return static_cast<uint8_t>(std::min((c * 255 + a / 2) / a, 255)); };
  return {divide(r), divide(g), divide(b), a};
}

Image::Image(Vec2Int size, Color32 fill) : _size(size) {
  if (glm::clamp(size, 0, LongestSide) != size) {
    throw std::invalid_argument("A picture's size is out of range");
  }
  // At most 16384 * 16384 = 268435456 pixels, which an `int` can hold.
  _pixels.assign(size.x * size.y, fill);
}

Image Image::Decode(ByteView encoded) {
  PrepareCodecs();
  Stream stream(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_FreeRW);
  // Empty input gives no stream and ends in the same error as an unknown format. The checks put
  // the stream back where it was, so the loader starts at the beginning.
  auto load = !stream                    ? nullptr
              : IMG_isPNG(stream.get())  ? IMG_LoadPNG_RW
              : IMG_isJPG(stream.get())  ? IMG_LoadJPG_RW
              : IMG_isWEBP(stream.get()) ? IMG_LoadWEBP_RW
                                         : nullptr;
  if (!load) throw DecodeError("The picture is not a PNG, JPEG or WebP file");

  Surface surface(load(stream.get()), SDL_FreeSurface);
  if (surface && std::max(surface->w, surface->h) > LongestSide) {
    throw DecodeError("The picture is too large");
  }
  // The rows are copied as `Color32` below, which needs exactly this layout.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Catches a failed load and a failed conversion alike.
  if (!surface) throw DecodeError(std::string("The picture is damaged: ") + IMG_GetError());

  Image image({surface->w, surface->h});
  for (int y = 0; y < image.Height(); ++y) {
    std::copy_n(RowFromBottom(surface, y), image.Width(), &image.At(0, y));
  }
  return image;
}

Image::Header Image::ReadHeader(ByteView encoded) {
  ByteReader file(encoded);
  Header header = Starts(encoded, AsText(PngSignature)) ? PngHeader(file)
                  : Starts(encoded, "\xff\xd8\xff")     ? JpegHeader(file)
                  : Starts(encoded, "RIFF") && Starts(encoded, "WEBP", 8)
                      ? WebpHeader(file)
                      : throw DecodeError("The picture is not a PNG, JPEG or WebP file");
  // Unlike the constructor, this refuses a side of 0. A PNG side of 2^31 or more turns negative as
  // an `int` and is refused too.
  if (glm::clamp(header.size, 1, LongestSide) != header.size) {
    throw DecodeError("The picture's size is out of range");
  }
  return header;
}

bool Image::EndsWhole(ByteView encoded) {
  // Some writers add a few bytes after the end.
  constexpr size_t Trailing = 256;
  ByteView last = encoded.last(std::min(encoded.size(), Trailing));
  auto hasNearEnd = [&](std::string_view mark) { return AsText(last).find(mark) != mark.npos; };
  // The end chunk has no data, so its checksum is the same in every file.
  if (Starts(encoded, AsText(PngSignature))) return hasNearEnd("IEND\xae\x42\x60\x82");
  if (Starts(encoded, "\xff\xd8\xff")) return hasNearEnd("\xff\xd9");
  if (Starts(encoded, "RIFF") && encoded.size() >= 8) {
    // The stored size leaves out the first 8 bytes: 1000 there needs a file of at least 1008.
    return encoded.size() >= 8 + ByteReader(encoded.subspan(4)).Read<uint32_t>();
  }
  return false;
}

Bytes Image::EncodePng() const {
  // The last 0 leaves the stream open, as its owner frees it.
  return Encode(*this,
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

Bytes Image::EncodeJpeg(int quality) const {
  return Encode(*this, [=](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, quality);
  });
}

Color Image::Sample(Vec2 place) const {
  // Pixel centres lie at halves: in a width of 4, the place 0.5 gives 1.5, an even mix of pixels 1
  // and 2. At 0 it gives -0.5, and `At` turns pixel -1 into pixel 0.
  Vec2 exact = glm::clamp(place, 0.f, 1.f) * Vec2(_size) - 0.5f;
  Vec2Int low = glm::floor(exact);
  Vec2 weight = exact - Vec2(low);
  auto row = [&](int y) {
    // Premultiplied, a clear pixel adds none of its hidden colour to the mix.
    return Lerp(Premultiply(At(low.x, y).ToColor()), Premultiply(At(low.x + 1, y).ToColor()),
                weight.x);
  };
  return Unpremultiply(Lerp(row(low.y), row(low.y + 1), weight.y));
}

// Where the part reaches beyond the picture, `At` repeats the edge pixels.
Image Image::Cropped(Vec2Int corner, Vec2Int size) const {
  Image part(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) part.At(x, y) = At(corner.x + x, corner.y + y);
  }
  return part;
}

// Enlarging takes one step. Reducing 1000 to 100 goes through 500, 250 and 125.
Image Image::Resized(Vec2Int size) const {
  // Bilinear samples skip pixels beyond a half, so larger reductions go by halves.
  Vec2Int step = glm::max(size, (_size + 1) / 2);
  Image result(step);
  for (int y = 0; y < step.y; ++y) {
    for (int x = 0; x < step.x; ++x) {
      result.At(x, y) = Color32::From(Sample((Vec2(x, y) + 0.5f) / Vec2(step)));
    }
  }
  if (step == size) return result;
  // Halving rounds up and so never gets from 1 to 0; a side of 0 would recurse without end.
  return size.x > 0 && size.y > 0 ? result.Resized(size) : Image(size);
}

}  // namespace engine
