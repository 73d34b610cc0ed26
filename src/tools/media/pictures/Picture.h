#pragma once

#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/data/Bytes.h"

namespace tools {

// Premultiplied RGBA, one byte a channel, rows from the bottom.
struct Image {
  static constexpr size_t PixelSize = 4;

  Image(int width, int height) : width(width), height(height), pixels(PixelSize * width * height) {}

  uint8_t* At(int x, int y) { return &pixels[PixelSize * (y * width + x)]; }
  const uint8_t* At(int x, int y) const { return &pixels[PixelSize * (y * width + x)]; }
  uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }

  int width, height;
  engine::Bytes pixels;
};

// An image, and how it is to be shown as a sprite.
struct Picture {
  std::string name;
  Image image;
  float pixelsPerUnit = 100;
  bool repeat = false;
  engine::Vec2 pivot{0.5f, 0.5f};
  // Left, bottom, right and top, in pixels.
  std::array<int, 4> border{};
};

}  // namespace tools
