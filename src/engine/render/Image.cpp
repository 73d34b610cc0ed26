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
  auto* top = static_cast<uint8_t*>(surface->pixels);
  return reinterpret_cast<Color32*>(top + ptrdiff_t{surface->h - 1 - row} * surface->pitch);
}

Stream AppendingStream(Bytes& bytes) {
  Stream stream(SDL_AllocRW(), SDL_FreeRW);
  if (!stream) throw std::bad_alloc();
  stream->hidden.unknown.data1 = &bytes;
  stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<Bytes*>(self->hidden.unknown.data1)->size();
  };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    Append(*static_cast<Bytes*>(self->hidden.unknown.data1),
           {static_cast<const uint8_t*>(data), size * count});
    return count;
  };
  return stream;
}

template <class Save>
Bytes Encode(const Image& image, Save save) {
  PrepareCodecs();
  if (image.IsEmpty()) throw std::invalid_argument("An empty picture cannot be encoded");
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) throw std::bad_alloc();
  for (int y = 0; y < image.Height(); ++y) {
    std::copy_n(&image.Pixels()[y * image.Width()], image.Width(), RowFromBottom(surface, y));
  }
  Bytes bytes;
  if (save(surface.get(), AppendingStream(bytes).get()) != 0) {
    throw std::runtime_error(std::string("The picture could not be encoded: ") + IMG_GetError());
  }
  return bytes;
}

Color Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
Color Unpremultiply(Color c) { return c.a > 0 ? (c * (1 / c.a)).WithAlpha(c.a) : Color::Clear; }

}  // namespace

Color32 Color32::Unpremultiplied() const {
  if (a == 0 || a == 255) return *this;
  auto divide = [&](int c) { return static_cast<uint8_t>(std::min((c * 255 + a / 2) / a, 255)); };
  return {divide(r), divide(g), divide(b), a};
}

Image::Image(Vec2Int size, Color32 fill) : _size(size) {
  if (glm::clamp(size, 0, LongestSide) != size) {
    throw std::invalid_argument("A picture's size is out of range");
  }
  _pixels.assign(size.x * size.y, fill);
}

Image Image::Decode(ByteView encoded) {
  PrepareCodecs();
  Stream stream(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_FreeRW);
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
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw DecodeError(std::string("The picture is damaged: ") + IMG_GetError());

  Image image({surface->w, surface->h});
  for (int y = 0; y < image.Height(); ++y) {
    std::copy_n(RowFromBottom(surface, y), image.Width(), &image.At(0, y));
  }
  return image;
}

Bytes Image::EncodePng() const {
  return Encode(*this,
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

Bytes Image::EncodeJpeg(int quality) const {
  return Encode(*this, [=](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, quality);
  });
}

Color Image::Sample(Vec2 place) const {
  Vec2 exact = glm::clamp(place, 0.f, 1.f) * Vec2(_size) - 0.5f;
  Vec2Int low = glm::floor(exact);
  Vec2 weight = exact - Vec2(low);
  auto row = [&](int y) {
    return Lerp(Premultiply(At(low.x, y).ToColor()), Premultiply(At(low.x + 1, y).ToColor()),
                weight.x);
  };
  return Unpremultiply(Lerp(row(low.y), row(low.y + 1), weight.y));
}

Image Image::Cropped(Vec2Int corner, Vec2Int size) const {
  Image part(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) part.At(x, y) = At(corner.x + x, corner.y + y);
  }
  return part;
}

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
  return size.x > 0 && size.y > 0 ? result.Resized(size) : Image(size);
}

}  // namespace engine
