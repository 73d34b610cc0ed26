/*
 * Keeps a picture as pixels, as a compressed source they can be made from, or as both, and moves
 * between those states on demand. The factories store one form; Unpack turns the source into
 * straight pixels, while the device reads premultiplied ones through ReadPremultiplied and
 * ReadPremultipliedRows. Const methods change this state through mutable members, and the device
 * calls the two readers from several threads at once, one texture to a thread. An edit drops the
 * source, since the pixels can no longer be made from it.
 */
#include "engine/render/Texture.h"

#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/render/gpu/Device.h"

namespace engine {
namespace {

void CheckSize(Vec2Int size) {
  // Clamping leaves a size unchanged only when both sides lie between 1 and LongestSide, so 0 by 5
  // becomes 1 by 5 and throws.
  if (glm::clamp(size, 1, Image::LongestSide) != size) {
    throw std::invalid_argument("A texture's size is out of range");
  }
}

// Straight into the pixels: a whole atlas is too large to pass through a copy on every upload.
void Decompress(ByteView compressed, std::span<Color32> pixels) {
  std::span<uint8_t> into(reinterpret_cast<uint8_t*>(pixels.data()), pixels.size_bytes());
  if (DecompressLzf(compressed, into) != into.size()) {
    throw DecodeError("A texture has too few pixels");
  }
}

const AssetLoader loader(
    Texture::Kind,
    [](const AssetSource& source) -> std::shared_ptr<Asset> {
      const Json& meta = source.Meta();
      auto texture = Texture::FromCompressed({meta.At("width").AsInt(), meta.At("height").AsInt()},
                                             source.Read());
      texture->SetRepeats(meta["repeat"].Or(false));
      return texture;
    },
    [](const AssetSource& source) {
      // The pixels are unpacked only when the texture is first drawn: here they are unpacked once.
      Vec2Int size{source.Meta().At("width").AsInt(), source.Meta().At("height").AsInt()};
      // This must come before the allocation: a negative side would turn into a huge size_t.
      CheckSize(size);
      std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y);
      Decompress(source.Read(), pixels);
    });

}  // namespace

Texture::Texture(Vec2Int size) : _size(size) { CheckSize(size); }

std::shared_ptr<Texture> Texture::Create(Image image) {
  std::shared_ptr<Texture> texture(new Texture(image.Size()));
  texture->_image = std::move(image);
  return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(Vec2Int size) {
  std::shared_ptr<Texture> texture(new Texture(size));
  texture->_isTarget = true;
  return texture;
}

std::shared_ptr<Texture> Texture::FromCompressed(Vec2Int size, Bytes premultipliedLzf) {
  std::shared_ptr<Texture> texture(new Texture(size));
  texture->_source = std::move(premultipliedLzf);
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(ByteView encoded) {
  Image::Header header = Image::ReadHeader(encoded);
  std::shared_ptr<Texture> texture(new Texture(header.size));
  texture->_source.assign(encoded.begin(), encoded.end());
  texture->_sourceIsFile = true;
  // Only a certain answer is stored. Otherwise the optional stays empty, and IsOpaque looks at the
  // pixels.
  if (!header.mayBeTranslucent) texture->_isOpaque = true;
  return texture;
}

void Texture::DecodeAhead() const {
  if (!_sourceIsFile || !_image.IsEmpty() || _ahead || _isWithDevice || _isHalvedWithDevice) {
    return;
  }
  // The worker gets its own copy of the file, because Edit or GiveUpSource may empty _source while
  // it runs.
  _ahead.emplace([file = _source] { return Image::Decode(file); });
}

bool Texture::IsReadyToDraw() const {
  return !_image.IsEmpty() || _isWithDevice || _isHalvedWithDevice || _isTarget ||
         (_ahead && _ahead->IsDone());
}

Image Texture::Unpack() const try {
  if (_sourceIsFile) {
    // The exchange empties _ahead before Take runs, so a failed decode is not left behind to be
    // taken again.
    Image image = _ahead ? std::exchange(_ahead, std::nullopt)->Take() : Image::Decode(_source);
    if (image.Size() != _size) throw DecodeError("A picture's file changed its size");
    return image;
  }
  Image image(_size);
  if (!_source.empty()) Decompress(_source, image.Pixels());
  for (Color32& pixel : image.Pixels()) pixel = pixel.Unpremultiplied();
  return image;
} catch (const DecodeError&) {
  GiveUpSource();
  throw;
}

void Texture::GiveUpSource() const {
  _ahead.reset();
  // A blank picture of the right size makes later readers find pixels and not try the source
  // again.
  _image = Image(_size);
  _imageIsForDevice = false;
  _source = Bytes();
  _sourceIsFile = false;
}

const Image& Texture::Pixels() const {
  // Clearing the flag keeps ReadPremultiplied from dropping the image that the returned reference
  // points to.
  _imageIsForDevice = false;
  if (!_isTarget && !_image.IsEmpty()) return _image;
  if (!_isTarget) return _image = Unpack();
  gpu::Device* device = gpu::Device::Current();
  Image image = device ? device->Read(*this) : Image(_size);
  for (Color32& pixel : image.Pixels()) pixel = pixel.Unpremultiplied();
  return _image = std::move(image);
}

bool Texture::IsOpaque() const {
  if (_isTarget) return false;
  if (!_isOpaque) {
    if (_image.IsEmpty()) {
      try {
        _image = Unpack();
        // Set only when the pixels were unpacked here, so that ones already kept for a caller of
        // Pixels stay.
        _imageIsForDevice = true;
      } catch (const DecodeError&) {
        ReportCaught("reading a texture's pixels", Name());
      }
    }
    // After a damaged source, _image is the blank left by GiveUpSource, so the answer is false.
    _isOpaque = std::ranges::all_of(_image.Pixels(), [](Color32 c) { return c.a == 255; });
  }
  return *_isOpaque;
}

Image& Texture::Edit(const Rect& area) {
  if (_isTarget) throw std::logic_error("Only cameras draw to a target texture");
  // The pixels must be in memory before the source is dropped below, as they are made from it.
  Pixels();
  _ahead.reset();
  _source = Bytes();
  _sourceIsFile = false;
  _isOpaque.reset();
  _isEdited = true;

  Rect whole = Rect::FromCorners({}, _size);
  // Rounds outwards to whole pixels, then clips to the picture: 2.3 to 4.6 becomes 2 to 5.
  Rect added = whole.Intersection(Rect::FromCorners(floor(area.Min()), ceil(area.Max())));
  if (added.width > 0 && added.height > 0) {
    // One rectangle covers all edits since the last upload: x from 0 to 2 and then 6 to 8 gives 0
    // to 8.
    _changed = _changed == Rect() ? added
                                  : Rect::FromCorners(min(_changed.Min(), added.Min()),
                                                      max(_changed.Max(), added.Max()));
  }
  return _image;
}

void Texture::SetPixels(Image image) {
  CheckSize(image.Size());
  // Edit still works with the old size here, so _size and _changed are set again afterwards.
  Edit() = std::move(image);
  _size = _image.Size();
  _changed = Rect::FromCorners({}, _size);
}

// A texture with a source never changes: it is asked for whole, or for the part that the device
// holds of an atlas, which is unpacked a row at a time.
void Texture::ReadPremultiplied(const Rect& area, std::vector<Color32>& pixels) const {
  Vec2Int corner = area.Min(), size = area.Size();
  pixels.resize(size.x * size.y);
  if (_image.IsEmpty() && !_source.empty() && !_sourceIsFile) {
    try {
      // The source is already premultiplied, so a whole read needs no conversion or second buffer.
      if (size == _size) return Decompress(_source, pixels);
    } catch (const DecodeError&) {
      GiveUpSource();
      throw;
    }
    int row = 0;
    return ReadPremultipliedRows([&](std::span<const Color32> texels) {
      // With corner.y 10 and size.y 4, rows 10 to 13 are kept, and row 12 lands at 2 * size.x.
      if (row >= corner.y && row < corner.y + size.y) {
        std::ranges::copy(texels.subspan(corner.x, size.x),
                          &pixels[size_t(row - corner.y) * size.x]);
      }
      ++row;
    });
  }
  if (_image.IsEmpty()) {
    _image = Unpack();
    _imageIsForDevice = true;
  }
  // A caller of Edit can assign an image of another size through the reference, and the copy below
  // would then read out of bounds.
  if (_image.Size() != _size) throw std::logic_error("A texture's pixels changed their number");
  for (int y = 0; y < size.y; ++y) {
    std::ranges::transform(std::span(&_image.At(corner.x, corner.y + y), size.x),
                           &pixels[y * size.x], [](Color32 c) { return c.Premultiplied(); });
  }
  if (std::exchange(_imageIsForDevice, false)) _image = Image();
}

void Texture::ReadPremultipliedRows(
    const std::function<void(std::span<const Color32>)>& take) const {
  size_t width = _size.x, rowBytes = width * sizeof(Color32);
  // These are exactly the cases that ReadPremultiplied handles without calling back here, so the
  // two never recurse endlessly.
  if (!_image.IsEmpty() || _source.empty() || _sourceIsFile) {
    std::vector<Color32> pixels;
    ReadPremultiplied(Rect::FromCorners({}, _size), pixels);
    for (size_t y = 0; y < size_t(_size.y); ++y) take(std::span(pixels).subspan(y * width, width));
    return;
  }
  try {
    size_t rows = 0;
    size_t bytes = DecompressLzf(_source, rowBytes, [&](std::span<const uint8_t> texels) {
      // Short or surplus rows are skipped, as the receivers count on full rows and no more than
      // the height. The byte total below then decides whether the source was damaged.
      if (texels.size() != rowBytes || rows++ >= size_t(_size.y)) return;
      take({reinterpret_cast<const Color32*>(texels.data()), width});
    });
    // Rows may already have been handed over by now, so a receiver must discard what it gathered
    // when this throws.
    if (bytes != rowBytes * _size.y) throw DecodeError("A texture has too few pixels");
  } catch (const DecodeError&) {
    GiveUpSource();
    throw;
  }
}

}  // namespace engine
