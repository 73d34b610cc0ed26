// The pixels of a painting canvas: the picture a child paints with a finger, the brushes, how each
// stamp blends in, the strokes between touches and the outside of a picture that stays untouched.
// Nothing here knows a scene, so the colouring book and the vehicle garages share it alike.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"

namespace VezodOdod::CoreFramework::inline PaintingModule {

using engine::Color32;
using engine::Vec2;
using engine::Vec2Int;

enum class DrawMode : int32_t {
  Pencil = 0,
  Brush = 1,
  Spray = 2,
  Scatter = 3,
  ScatterPro = 4,
  Rail = 5,
  Sand = 6,
  Pattern = 7,
  Paster = 8,
  Rainbow = 9,
};

// An RGBA picture in memory, rows from the bottom, as a texture holds it.
struct PixelsData {
  std::vector<Color32> Pixels;
  int Width = 0, Height = 0;

  PixelsData() = default;
  PixelsData(std::vector<Color32> pixels, int width, int height)
      : Pixels(std::move(pixels)), Width(width), Height(height) {}
  static PixelsData From(const engine::Image& image);

  Color32& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  Color32 At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  int Count() const { return static_cast<int>(Pixels.size()); }
};

// 2r by 2r pixels; those inside the circle are `inside`, the rest transparent black.
PixelsData Disc(int radius, Color32 inside);
// Turned by `angle` radians into a box that holds it, mixing neighbours.
PixelsData RotatePixels(const PixelsData& pixels, float angle);
// Grown or shrunk by `rate`, copying the nearest pixel.
PixelsData ScalePixels(const PixelsData& pixels, float rate);

// The pixels of the straight line from `from` to `to`, every (brushSize / 2 + 1)-th one, counted
// from the first, goes to `stamp`.
template <class Stamp>
void WalkLine(Vec2Int from, Vec2Int to, int brushSize, Stamp&& stamp) {
  int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int err = dx + dy, counter = 0;
  for (Vec2Int at = from;;) {
    if (++counter > brushSize / 2) {
      stamp(at);
      counter = 0;
    }
    if (at == to) return;
    int e2 = 2 * err;
    if (e2 > dy) err += dy, at.x += sx;
    if (e2 < dx) err += dx, at.y += sy;
  }
}

// Where a touch falls: on nothing, on another object, or on the canvas.
enum class PaintHit { Nothing, Other, Canvas };

class PaintPixels {
 public:
  static constexpr float AlphaStrength = 0.004f;

  explicit PaintPixels(uint64_t seed = 1) : _random(seed) {}

  // Takes the picture into the canvas and into the copy that `Clear` restores. The brush and the
  // mode stay.
  void Read(const engine::Image& picture);
  const engine::Image& Canvas() const { return _canvas; }
  Vec2Int Size() const { return _canvas.Size(); }
  // A canvas-sized picture of `texture` laid over the canvas as tiles, for the pattern modes.
  std::shared_ptr<const engine::Image> PreRead(const engine::Image& texture) const;

  // The area changed since the last call, if any.
  std::optional<engine::Rect> TakeChanged();

  // Only paintable pixels (alpha above 0) change, and only in colour.
  void Clear(Color32 colour);
  void Clear();
  // The transparent pixels of `mask` that reach the border through transparent ones become
  // unpaintable. False, changing nothing, for a mask of another size.
  bool SetOutArea(const engine::Image& mask);
  float GetAlpha(int x, int y) const { return _canvas.At(x, y).a; }
  void SetAlpha(int x, int y);

  DrawMode Mode() const { return _mode; }
  void SetMode(DrawMode mode) { _mode = mode; }
  Color32 PaintColor() const { return _paintColor; }
  int BrushSize() const { return _brushSize; }
  const PixelsData& BrushPixels() const { return _brush; }

  // Colours the brush too, but leaves a sticker as it is.
  void SetColor(Color32 colour);
  void SetColor(Color32 main, std::vector<Color32> others);

  void UsePencil(int brushSize) { UsePencil(_paintColor, brushSize); }
  void UsePencil(Color32 colour, int brushSize);
  void UseBrush(PixelsData brush, std::optional<Color32> colour = {});
  void UseSpray(PixelsData brush, std::optional<Color32> colour = {});
  void UseRainbow(PixelsData brush);
  void UseRainbow(int radius);
  // With colours, each stamp takes one of them; else it shades the paint colour.
  void UseScatter(PixelsData brush, std::optional<Color32> colour = {});
  void UseScatter(PixelsData brush, std::vector<Color32> colours);
  // One brush or a set, each stamp turned and shrunk at random by up to the strengths.
  void UseScatterPro(std::vector<PixelsData> brushes, std::optional<Color32> colour, float rotate,
                     float scale);
  void UseScatterPro(std::vector<PixelsData> brushes, std::vector<Color32> colours, float rotate,
                     float scale);
  // `Rail`, `Sand` or `Pattern`: a disc says where a stamp reaches, the pattern what it paints.
  void UsePattern(DrawMode mode, std::shared_ptr<const engine::Image> pattern, int brushSize,
                  std::optional<Color32> colour = {});
  void UsePaster(PixelsData sticker, bool autoPaster);
  bool AutoPaster() const { return _autoPaster; }
  // The drifted colour of the rainbow stamps since the last call, if one was made.
  std::optional<Color32> TakeRainbowDrift() { return std::exchange(_rainbowDrift, std::nullopt); }

  // Game time in seconds, for the throttle of the scattering stamps.
  void SetTime(float seconds) { _time = seconds; }

  // The stroke. A press or move reports whether the frame goes on to `LineStep`.
  bool Press(PaintHit hit, Vec2 point);
  bool Move(PaintHit hit, Vec2 point);
  void LineStep();
  Vec2 StrokePoint() const { return _point; }

  // The stamp of the mode at a canvas pixel, as a stroke makes it.
  void Stamp(Vec2Int at);
  // The brush as it is, centred on the pixel.
  void DrawBrush(Vec2Int at);
  // Each mode's own stamp.
  void DrawSprayBrush(Vec2Int at);
  void DrawScatterBrush(Vec2Int at);
  void DrawScatterProBrush(Vec2Int at);
  void DrawRainbowBrush(Vec2Int at);
  void DrawRailBrush(Vec2Int at) { DrawWipeBrush(at, DrawMode::Rail); }
  void DrawSandBrush(Vec2Int at) { DrawWipeBrush(at, DrawMode::Sand); }
  void DrawPatternBrush(Vec2Int at) { DrawWipeBrush(at, DrawMode::Pattern); }

  // The stamps of a stroke from one pixel to another, every (brush size / 2 + 1)-th pixel: the
  // plain brush's, and each mode's own.
  void DrawLine(Vec2Int from, Vec2Int to) { WalkStamps(from, to, &PaintPixels::DrawBrush); }
  void DrawSprayLine(Vec2Int from, Vec2Int to) {
    WalkStamps(from, to, &PaintPixels::DrawSprayBrush);
  }
  void DrawScatterLine(Vec2Int from, Vec2Int to) {
    WalkStamps(from, to, &PaintPixels::DrawScatterBrush);
  }
  void DrawScatterProLine(Vec2Int from, Vec2Int to) {
    WalkStamps(from, to, &PaintPixels::DrawScatterProBrush);
  }
  void DrawRainbowLine(Vec2Int from, Vec2Int to) {
    WalkStamps(from, to, &PaintPixels::DrawRainbowBrush);
  }
  void DrawRailLine(Vec2Int from, Vec2Int to) { WalkStamps(from, to, &PaintPixels::DrawRailBrush); }
  void DrawSandLine(Vec2Int from, Vec2Int to) { WalkStamps(from, to, &PaintPixels::DrawSandBrush); }
  void DrawPatternLine(Vec2Int from, Vec2Int to) {
    WalkStamps(from, to, &PaintPixels::DrawPatternBrush);
  }

 private:
  // Lays a w × h image with its corner at `corner`; `paint(c, r, x, y)` gives the pixel's gate,
  // target and blend alpha for image pixel (c, r) over canvas pixel (x, y).
  template <class Paint>
  void Blend(Vec2Int corner, int w, int h, Paint&& paint);
  void BlendImage(Vec2Int corner, const PixelsData& image);
  bool Throttled(Vec2Int at, float distance, float seconds);
  // `Rail`, `Sand` and `Pattern` differ only in the colour that the pattern gives.
  void DrawWipeBrush(Vec2Int at, DrawMode mode);
  using StampMaker = void (PaintPixels::*)(Vec2Int);
  // None for the sticker, which strokes do not stamp.
  static StampMaker StampOf(DrawMode mode);
  void WalkStamps(Vec2Int from, Vec2Int to, StampMaker stamp);
  void SetBrush(PixelsData brush);
  void Recolour(Color32 colour);
  void MarkChanged(int x0, int y0, int x1, int y1);

  engine::RandomStream _random;
  engine::Image _canvas, _clear;
  std::shared_ptr<const engine::Image> _pattern;
  PixelsData _brush;
  std::vector<PixelsData> _brushes;
  std::vector<Color32> _colours;
  DrawMode _mode = DrawMode::Pencil;
  Color32 _paintColor{255, 0, 0, 255};
  Color32 _rainbowColor{255, 0, 0, 255};
  std::optional<Color32> _rainbowDrift;
  int _brushSize = 5;
  float _rotate = 0, _scale = 0;
  bool _useColours = false, _useBrushes = false, _autoPaster = true;
  float _time = 0, _lastDrawTime = 0;
  Vec2 _lastDrawPos{0};
  Vec2 _point{0}, _lastPoint{0};
  bool _outside = false;
  // Changed pixels since the last `TakeChanged`, as corners; empty while min > max.
  Vec2Int _changedMin{1}, _changedMax{0};
};

}  // namespace VezodOdod::CoreFramework::inline PaintingModule
