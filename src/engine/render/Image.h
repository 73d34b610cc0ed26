#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/data/Bytes.h"

namespace engine {

// A colour of one byte to a channel. Straight, unless it came from `Premultiplied`.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color32 From(Color c) {
    // A NaN becomes 0.
    auto byte = [](float v) {
      return static_cast<uint8_t>(v > 0 ? std::min(v, 1.f) * 255 + 0.5f : 0);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }

  constexpr Color32 Premultiplied() const { return *this * Color32{a, a, a, 255}; }
  Color32 Unpremultiplied() const;

  constexpr Color32 operator*(Color32 o) const {
    auto times = [](unsigned x, unsigned y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {times(r, o.r), times(g, o.g), times(b, o.b), times(a, o.a)};
  }
  // All four channels at once.
  constexpr bool operator==(const Color32& o) const {
    return std::bit_cast<uint32_t>(*this) == std::bit_cast<uint32_t>(o);
  }
};

// A picture in memory, with straight alpha and rows from the bottom. Usable on any thread.
class Image {
 public:
  static constexpr int LongestSide = 16384;

  Image() = default;
  // Throws `std::invalid_argument` for a side below zero or above `LongestSide`.
  explicit Image(Vec2Int size, Color32 fill = {0, 0, 0, 0});

  // What a file says of its picture before its pixels.
  struct Header {
    Vec2Int size;
    // False only where the format or the file leaves no room for alpha.
    bool mayBeTranslucent = true;
  };

  // Reads PNG, JPEG or WebP; throws `DecodeError` for anything else.
  static Image Decode(ByteView encoded);
  // The same without decoding the pixels, which may still turn out damaged.
  static Header ReadHeader(ByteView encoded);
  // Whether a whole file of one of those formats ends as it should: a PNG with its end chunk, a
  // JPEG with its end marker, each a little before the end at most, and a WebP as long as its first
  // bytes say. Cheap, it finds most files cut short, though not one that is damaged in between.
  static bool EndsWhole(ByteView encoded);
  Bytes EncodePng() const;
  Bytes EncodeJpeg(int quality = 90) const;

  Vec2Int Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  bool IsEmpty() const { return _pixels.empty(); }

  std::span<Color32> Pixels() { return _pixels; }
  std::span<const Color32> Pixels() const { return _pixels; }
  // A place outside the picture gives the nearest pixel inside.
  Color32& At(int x, int y) { return _pixels.at(IndexOf(x, y)); }
  Color32 At(int x, int y) const { return _pixels.at(IndexOf(x, y)); }
  // The bilinear mix at a place that runs from 0 to 1.
  Color Sample(Vec2 place) const;

  Image Cropped(Vec2Int corner, Vec2Int size) const;
  Image Resized(Vec2Int size) const;

 private:
  size_t IndexOf(int x, int y) const {
    return Clamp(y, 0, _size.y - 1) * _size.x + Clamp(x, 0, _size.x - 1);
  }

  Vec2Int _size;
  std::vector<Color32> _pixels;
};

}  // namespace engine
