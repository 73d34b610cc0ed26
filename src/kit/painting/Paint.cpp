/*
 * Holds a canvas image and blends brush pictures into it under the current draw mode. A `Use...`
 * call chooses the mode, brush and colour; `Press` and `Move` then stamp at a point, and
 * `LineStep` fills the gap between the last two points with stamps of the same kind. The stamps
 * all end in `Blend`, which passes over canvas pixels of alpha 0, so the canvas's own alpha marks
 * where paint may go. Changes to the canvas widen one rectangle, which `TakeChanged` hands out and
 * resets.
 */
#include "kit/painting/Paint.h"

#include <cmath>

#include "engine/base/Log.h"

namespace VezodOdod::CoreFramework::inline PaintingModule {

using engine::Image;

PixelsData PixelsData::From(const Image& image) {
  auto pixels = image.Pixels();
  return {{pixels.begin(), pixels.end()}, image.Width(), image.Height()};
}

// The test is strict and the centre lies at (radius, radius), so row 0 and column 0 stay
// transparent: radius 2 gives a 4 by 4 picture with the 3 by 3 block from 1 to 3 filled.
PixelsData Disc(int radius, Color32 inside) {
  int side = 2 * radius;
  PixelsData disc({static_cast<size_t>(side) * side, Color32{0, 0, 0, 0}}, side, side);
  for (int i = 0; i < side; ++i) {
    for (int j = 0; j < side; ++j) {
      if ((radius - i) * (radius - i) + (j - radius) * (j - radius) < radius * radius) {
        disc.At(j, i) = inside;
      }
    }
  }
  return disc;
}

// Takes the angle in radians. The size comes from the spans w - 1 and h - 1, so a 10 by 10 picture
// at angle 0 comes out 9 by 9.
PixelsData RotatePixels(const PixelsData& source, float angle) {
  int w = source.Width, h = source.Height;
  float c = std::cos(angle), s = std::sin(angle), a = w - 1.f, b = h - 1.f;
  int outW =
      static_cast<int>(std::ceil(std::max(std::abs(a * c - b * s), std::abs(a * c + b * s))));
  int outH =
      static_cast<int>(std::ceil(std::max(std::abs(a * s + b * c), std::abs(a * s - b * c))));
  PixelsData out({static_cast<size_t>(std::max(outW * outH, 0)), Color32{0, 0, 0, 0}}, outW, outH);
  for (int y = 0; y < outH; ++y) {
    for (int x = 0; x < outW; ++x) {
      float dx = x - outW / 2.f, dy = y - outH / 2.f;
      // Turns each output pixel back into the source about the two centres, so the result has no
      // holes; pixels that land outside the source stay transparent.
      float sx = w / 2.f + c * dx + s * dy, sy = h / 2.f - s * dx + c * dy;
      if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
      int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      // The far neighbours are held to the last column and row: at sx = w - 0.5 the ceiling would
      // be w, one past the end.
      int x1 = std::min(static_cast<int>(std::ceil(sx)), w - 1);
      int y1 = std::min(static_cast<int>(std::ceil(sy)), h - 1);
      float fx = sx - x0, fy = sy - y0;
      Color32 p00 = source.At(x0, y0), p10 = source.At(x1, y0);
      Color32 p01 = source.At(x0, y1), p11 = source.At(x1, y1);
      auto mix = [&](uint8_t Color32::* channel) {
        float v = p00.*channel * (1 - fx) * (1 - fy) + p10.*channel * fx * (1 - fy) +
                  p01.*channel * (1 - fx) * fy + p11.*channel * fx * fy;
        // Clamped first, because converting a float outside the range of `uint8_t` is undefined.
        return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
      };
      out.At(x, y) = {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
    }
  }
  return out;
}

// Copies one source pixel for each output pixel, without mixing, so no new colours or alphas
// arise. The rate must be above 0.
PixelsData ScalePixels(const PixelsData& source, float rate) {
  int w = source.Width, h = source.Height;
  int outW = static_cast<int>(std::ceil(w * rate)), outH = static_cast<int>(std::ceil(h * rate));
  PixelsData out({static_cast<size_t>(outW) * outH, Color32{}}, outW, outH);
  for (int y = 0; y < outH; ++y) {
    for (int x = 0; x < outW; ++x) {
      // Rounding up can ask for one column too many: a width of 5 at rate 0.9 gives 5 columns, and
      // the last wants column ceil(4 / 0.9) = 5, which is held to 4.
      int sx = std::clamp(static_cast<int>(std::ceil(x / rate)), 0, w - 1);
      int sy = std::clamp(static_cast<int>(std::ceil(y / rate)), 0, h - 1);
      out.At(x, y) = source.At(sx, sy);
    }
  }
  return out;
}

void PaintPixels::Read(const Image& picture) {
  _canvas = picture;
  // This second picture is not painted on; `Clear()` without a colour takes its colours from it.
  _clear = picture;
  MarkChanged(0, 0, _canvas.Width() - 1, _canvas.Height() - 1);
}

// Repeats the texture over the whole canvas size, which is the size `DrawWipeBrush` demands of a
// pattern. With a texture 64 wide, canvas column 70 reads column 6.
std::shared_ptr<const Image> PaintPixels::PreRead(const Image& texture) const {
  auto tiled = std::make_shared<Image>(_canvas.Size());
  // Also keeps the remainders below from dividing by zero.
  if (texture.IsEmpty()) return tiled;
  for (int y = 0; y < _canvas.Height(); ++y) {
    for (int x = 0; x < _canvas.Width(); ++x) {
      tiled->At(x, y) = texture.At(x % texture.Width(), y % texture.Height());
    }
  }
  return tiled;
}

std::optional<engine::Rect> PaintPixels::TakeChanged() {
  if (_changedMin.x > _changedMax.x || _changedMin.y > _changedMax.y) return std::nullopt;
  // The marked maximum is the last changed pixel itself, so 1 is added to cover it: pixel (3, 4)
  // alone gives the corners (3, 4) and (4, 5).
  auto area = engine::Rect::FromCorners(_changedMin, _changedMax + 1);
  // A minimum above the maximum stands for "nothing changed".
  _changedMin = Vec2Int(1);
  _changedMax = Vec2Int(0);
  return area;
}

void PaintPixels::MarkChanged(int x0, int y0, int x1, int y1) {
  // `Blend` passes reversed bounds when a brush lies wholly off the canvas; they must not reach
  // the rectangle.
  if (x0 > x1 || y0 > y1) return;
  bool empty = _changedMin.x > _changedMax.x || _changedMin.y > _changedMax.y;
  // An empty rectangle is replaced, not widened: its placeholder corners (1, 1) and (0, 0) would
  // otherwise drag the area towards the origin.
  _changedMin = empty ? Vec2Int(x0, y0) : glm::min(_changedMin, Vec2Int(x0, y0));
  _changedMax = empty ? Vec2Int(x1, y1) : glm::max(_changedMax, Vec2Int(x1, y1));
}

void PaintPixels::Clear(Color32 colour) {
  for (auto& pixel : _canvas.Pixels()) {
    // Keeps each pixel's alpha, so soft edges and areas closed to paint survive the clearing.
    if (pixel.a != 0) pixel = {colour.r, colour.g, colour.b, pixel.a};
  }
  MarkChanged(0, 0, _canvas.Width() - 1, _canvas.Height() - 1);
}

// Brings back the colours that `Read` stored but not the alpha, so cuts made by `SetAlpha` and
// `SetOutArea` stay.
void PaintPixels::Clear() {
  auto pixels = _canvas.Pixels();
  auto clear = _clear.Pixels();
  for (size_t i = 0; i < pixels.size() && i < clear.size(); ++i) {
    if (pixels[i].a != 0) pixels[i] = {clear[i].r, clear[i].g, clear[i].b, pixels[i].a};
  }
  MarkChanged(0, 0, _canvas.Width() - 1, _canvas.Height() - 1);
}

void PaintPixels::SetAlpha(int x, int y) {
  if (x < 0 || y < 0 || x >= _canvas.Width() || y >= _canvas.Height()) return;
  _canvas.At(x, y).a = 0;
  MarkChanged(x, y, x, y);
}

// Closes to paint the parts where the mask is transparent and that join the canvas border or a
// pixel already at alpha 0. A transparent hollow enclosed by opaque mask pixels stays paintable.
bool PaintPixels::SetOutArea(const Image& mask) {
  if (mask.Size() != _canvas.Size()) {
    engine::Log::Warning("The texture's rect must be the same with the paint texture!");
    return false;
  }
  int w = _canvas.Width(), h = _canvas.Height();
  if (w == 0 || h == 0) return true;
  // The border is cleared whatever the mask says: it is the seed from which the sweeps spread, and
  // since they skip it, their neighbour reads stay inside the image.
  for (int y = 0; y < h; ++y) _canvas.At(0, y).a = _canvas.At(w - 1, y).a = 0;
  for (int x = 0; x < w; ++x) _canvas.At(x, 0).a = _canvas.At(x, h - 1).a = 0;
  auto sweep = [&](bool upward, bool rightward, const Image& from) {
    // Points to the neighbours this sweep has already passed, so when it reads the canvas it is
    // writing, one sweep can carry a cut along a whole row or column.
    int dx = rightward ? -1 : 1, dy = upward ? -1 : 1;
    for (int i = 1; i <= h - 2; ++i) {
      int y = upward ? i : h - 1 - i;
      for (int j = 1; j <= w - 2; ++j) {
        int x = rightward ? j : w - 1 - j;
        if (mask.At(x, y).a == 0 && (from.At(x + dx, y).a == 0 || from.At(x, y + dy).a == 0)) {
          _canvas.At(x, y).a = 0;
        }
      }
    }
  };
  sweep(true, true, _canvas);
  sweep(true, false, _canvas);
  sweep(false, true, _canvas);
  // The last sweep reads the canvas as the third left it, not its own changes.
  Image settled = _canvas;
  // Reading the copy, this sweep carries the cut on by one pixel only.
  sweep(false, false, settled);
  MarkChanged(0, 0, w - 1, h - 1);
  return true;
}

void PaintPixels::Recolour(Color32 colour) {
  // The alpha is the brush's shape and must stay.
  for (auto& pixel : _brush.Pixels) pixel = {colour.r, colour.g, colour.b, pixel.a};
}

void PaintPixels::SetColor(Color32 colour) {
  // A sticker keeps its own colours, and the chosen colour is kept for the next tool.
  if (_mode == DrawMode::Paster) return;
  _paintColor = colour;
  Recolour(colour);
}

// The further colours are used only by the scatter modes, and only while `_useColours` is on.
void PaintPixels::SetColor(Color32 main, std::vector<Color32> others) {
  _paintColor = main;
  _colours = std::move(others);
  Recolour(main);
}

void PaintPixels::SetBrush(PixelsData brush) { _brush = std::move(brush); }

void PaintPixels::UsePencil(Color32 colour, int brushSize) {
  // The mode goes first: while it is still `Paster`, `SetColor` would ignore the colour. The other
  // tools that set a colour keep the same order.
  _mode = DrawMode::Pencil;
  // The size is both the disc's radius and the gap that `LineStep` lets pass: size 5 gives a disc
  // 10 pixels wide and fills gaps longer than 5.
  _brushSize = brushSize;
  SetBrush(Disc(brushSize, colour));
  SetColor(colour);
}

void PaintPixels::UseBrush(PixelsData brush, std::optional<Color32> colour) {
  _mode = DrawMode::Brush;
  _brushSize = 5;
  SetBrush(std::move(brush));
  SetColor(colour.value_or(_paintColor));
}

void PaintPixels::UseSpray(PixelsData brush, std::optional<Color32> colour) {
  _mode = DrawMode::Spray;
  SetBrush(std::move(brush));
  SetColor(colour.value_or(_paintColor));
}

void PaintPixels::UseRainbow(PixelsData brush) {
  _mode = DrawMode::Rainbow;
  _brushSize = 5;
  SetBrush(std::move(brush));
  _rainbowColor = _paintColor;
  SetColor(_paintColor);
}

void PaintPixels::UseRainbow(int radius) { UseRainbow(Disc(radius, _paintColor)); }

void PaintPixels::UseScatter(PixelsData brush, std::optional<Color32> colour) {
  _mode = DrawMode::Scatter;
  _useColours = _useBrushes = false;
  SetBrush(std::move(brush));
  SetColor(colour.value_or(_paintColor));
}

void PaintPixels::UseScatter(PixelsData brush, std::vector<Color32> colours) {
  _mode = DrawMode::Scatter;
  _colours = std::move(colours);
  _useColours = true;
  _useBrushes = false;
  SetBrush(std::move(brush));
}

void PaintPixels::UseScatterPro(std::vector<PixelsData> brushes, std::optional<Color32> colour,
                                float rotate, float scale) {
  _mode = DrawMode::ScatterPro;
  _useColours = false;
  _useBrushes = brushes.size() > 1;
  _rotate = rotate;
  _scale = scale;
  // Copied out before the list is moved away. An empty list leaves the earlier brush in place, and
  // a single brush is drawn from `_brush`, with no random choice.
  if (!brushes.empty()) SetBrush(brushes.front());
  _brushes = std::move(brushes);
  SetColor(colour.value_or(_paintColor));
}

void PaintPixels::UseScatterPro(std::vector<PixelsData> brushes, std::vector<Color32> colours,
                                float rotate, float scale) {
  UseScatterPro(std::move(brushes), std::nullopt, rotate, scale);
  // Must follow the call above, which turns the colour list off.
  _useColours = true;
  SetColor(_paintColor, std::move(colours));
}

void PaintPixels::UsePattern(DrawMode mode, std::shared_ptr<const Image> pattern, int brushSize,
                             std::optional<Color32> colour) {
  _mode = mode;
  _brushSize = brushSize;
  if (colour) _paintColor = *colour;
  _pattern = std::move(pattern);
  // Only the disc's alpha counts in these modes, as a stencil; the colour comes from the pattern
  // or the paint colour.
  SetBrush(Disc(brushSize, {255, 255, 255, 255}));
}

void PaintPixels::UsePaster(PixelsData sticker, bool autoPaster) {
  _mode = DrawMode::Paster;
  _autoPaster = autoPaster;
  SetBrush(std::move(sticker));
}

// `paint` gets the pixel's place in the brush and on the canvas, and returns a gate, a target
// colour and an alpha. The canvas colour moves towards the target by the strength: 100 towards 200
// at 0.5 gives 150. The canvas alpha is never changed.
template <class Paint>
void PaintPixels::Blend(Vec2Int corner, int w, int h, Paint&& paint) {
  int width = _canvas.Width(), height = _canvas.Height();
  // Clips the brush to the canvas: a corner at -3 with a width of 10 covers canvas columns 0 to 6,
  // read from brush columns 3 to 9.
  int x0 = std::max(corner.x, 0), y0 = std::max(corner.y, 0);
  int x1 = std::min(corner.x + w, width) - 1, y1 = std::min(corner.y + h, height) - 1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      Color32& canvas = _canvas.At(x, y);
      if (canvas.a == 0) continue;
      auto [gate, target, alpha] = paint(x - corner.x, y - corner.y, x, y);
      if (gate == 0) continue;
      float strength = std::clamp(AlphaStrength * alpha, 0.f, 1.f);
      auto mix = [&](uint8_t& channel, float to) {
        channel = static_cast<uint8_t>(channel + (to - channel) * strength);
      };
      mix(canvas.r, target.r);
      mix(canvas.g, target.g);
      mix(canvas.b, target.b);
    }
  }
  MarkChanged(x0, y0, x1, y1);
}

namespace {

struct Target {
  float r, g, b;
};
// A gate of 0 leaves the pixel as it is; the alpha is on the 0 to 255 scale, before
// `AlphaStrength` is applied.
struct Mix {
  uint8_t gate;
  Target target;
  float alpha;
};

Target Of(Color32 c, float f = 1) { return {c.r * f, c.g * f, c.b * f}; }

}  // namespace

void PaintPixels::BlendImage(Vec2Int corner, const PixelsData& image) {
  Blend(corner, image.Width, image.Height, [&](int c, int r, int, int) {
    Color32 p = image.At(c, r);
    return Mix{p.a, Of(p), static_cast<float>(p.a)};
  });
}

void PaintPixels::DrawBrush(Vec2Int at) {
  BlendImage(at - Vec2Int(_brush.Width / 2, _brush.Height / 2), _brush);
}

// Holds a stamp back only when it is both near the last one and soon after it: with 50 and 0.2, 30
// pixels after 0.1 seconds is skipped, 60 pixels is not. Place and time are noted only for stamps
// let through, so small moves add up until one passes.
bool PaintPixels::Throttled(Vec2Int at, float distance, float seconds) {
  if (glm::distance(_lastDrawPos, Vec2(at)) < distance && _time - _lastDrawTime < seconds) {
    return true;
  }
  _lastDrawTime = _time;
  _lastDrawPos = at;
  return false;
}

void PaintPixels::DrawSprayBrush(Vec2Int at) {
  if (Throttled(at, 50, 0.2f)) return;
  int ox = _random.Range(-3, 3);
  int oy = _random.Range(-3, 3);
  DrawBrush(at + Vec2Int(ox, oy));
}

void PaintPixels::DrawScatterBrush(Vec2Int at) {
  if (Throttled(at, 20, 0.15f)) return;
  int ox = _random.Range(-20, 20);
  int oy = _random.Range(-20, 20);
  float f = 1;
  if (_useColours && !_colours.empty()) {
    // Changes the brush but not `_paintColor`, so the chosen colour outlives the stroke.
    Recolour(_colours[_random.Range(0, static_cast<int>(_colours.size()))]);
  } else {
    // Without a colour list the stamps vary in brightness instead: a draw of 1 gives 0.775 and a
    // draw of 4 gives 1.
    f = 0.7f + 0.075f * _random.Range(1, 5);
  }
  Vec2Int corner = at - Vec2Int(_brush.Width / 2, _brush.Height / 2) + Vec2Int(ox, oy);
  Blend(corner, _brush.Width, _brush.Height, [&](int c, int r, int, int) {
    Color32 p = _brush.At(c, r);
    return Mix{p.a, Of(p, f), static_cast<float>(p.a)};
  });
}

void PaintPixels::DrawScatterProBrush(Vec2Int at) {
  if (Throttled(at, 20, 0.15f)) return;
  const PixelsData& source = _useBrushes && !_brushes.empty()
                                 ? _brushes[_random.Range(0, static_cast<int>(_brushes.size()))]
                                 : _brush;
  if (source.Width == 0 || source.Height == 0) return;
  // At a `_rotate` of 1 the brush turns up to about half a turn either way; at 0 it keeps its
  // angle.
  float turn = 3.14f * _rotate;
  PixelsData image = RotatePixels(source, _random.Range(-turn, turn));
  // At a `_scale` of 1 the size varies from 0.2 to 1, at 0 it stays full. The work is done on
  // `image`, so the stored brushes do not wear down from stamp to stamp.
  image = ScalePixels(image, _random.Range(1 - 0.8f * _scale, 1.f));
  int ox = _random.Range(-20, 20);
  int oy = _random.Range(-20, 20);
  Color32 colour = _useColours && !_colours.empty()
                       ? _colours[_random.Range(0, static_cast<int>(_colours.size()))]
                       : _paintColor;
  for (auto& pixel : image.Pixels) pixel = {colour.r, colour.g, colour.b, pixel.a};
  Vec2Int corner(static_cast<int>(at.x - image.Width * 0.5f + ox),
                 static_cast<int>(at.y - image.Height * 0.5f + oy));
  BlendImage(corner, image);
}

void PaintPixels::DrawRainbowBrush(Vec2Int at) {
  for (uint8_t Color32::* channel : {&Color32::r, &Color32::g, &Color32::b}) {
    // Each channel drifts by steps of 5 and is held between 50 and 254: from 52 a step down gives
    // 47, which becomes 50, and from 252 a step up gives 257, which becomes 254.
    int value = std::min(_rainbowColor.*channel + 5 * _random.Range(-1, 2), 254);
    _rainbowColor.*channel = static_cast<uint8_t>(value < 51 ? 50 : value);
  }
  // `SetColor` overwrites the paint colour, so it is put back afterwards; otherwise the next tool
  // chosen without a colour would take the drifted one.
  Color32 chosen = _paintColor;
  SetColor(_rainbowColor);
  _paintColor = chosen;
  _rainbowDrift = _rainbowColor;
  DrawBrush(at);
}

void PaintPixels::DrawWipeBrush(Vec2Int at, DrawMode mode) {
  // A pattern of another size, such as one left from an earlier canvas, would be read past its end.
  if (!_pattern || _pattern->Size() != _canvas.Size()) return;
  const Image& pattern = *_pattern;
  Color32 paint = _paintColor;
  Blend(at - Vec2Int(_brush.Width / 2, _brush.Height / 2), _brush.Width, _brush.Height,
        [&](int c, int r, int x, int y) {
          // Read at the canvas position, not the brush's, so that neighbouring stamps join into
          // one unbroken pattern.
          Color32 p = pattern.At(x, y);
          Target target = Of(p);
          if (mode == DrawMode::Rail) {
            target = Of(paint);
          } else if (mode == DrawMode::Sand) {
            auto grain = [&](uint8_t channel) {
              // The pattern's red works as brightness: 200 leaves the paint as it is, while 150
              // turns a channel of 100 into 75. Higher values brighten it, up to 255.
              return std::trunc(std::min(channel * p.r / 200.f, 255.f));
            };
            target = {grain(paint.r), grain(paint.g), grain(paint.b)};
          }
          return Mix{_brush.At(c, r).a, target, static_cast<float>(p.a)};
        });
}

PaintPixels::StampMaker PaintPixels::StampOf(DrawMode mode) {
  switch (mode) {
    case DrawMode::Pencil:
    case DrawMode::Brush:
      return &PaintPixels::DrawBrush;
    case DrawMode::Spray:
      return &PaintPixels::DrawSprayBrush;
    case DrawMode::Scatter:
      return &PaintPixels::DrawScatterBrush;
    case DrawMode::ScatterPro:
      return &PaintPixels::DrawScatterProBrush;
    case DrawMode::Rail:
      return &PaintPixels::DrawRailBrush;
    case DrawMode::Sand:
      return &PaintPixels::DrawSandBrush;
    case DrawMode::Pattern:
      return &PaintPixels::DrawPatternBrush;
    case DrawMode::Rainbow:
      return &PaintPixels::DrawRainbowBrush;
    case DrawMode::Paster:
      // Stickers have no stamp to repeat, so `Move` and `LineStep` draw nothing in this mode.
      break;
  }
  return nullptr;
}

void PaintPixels::Stamp(Vec2Int at) {
  if (StampMaker stamp = StampOf(_mode)) (this->*stamp)(at);
}

// `_time` stands still during the walk, so for the throttled modes only distance lets a further
// stamp through.
void PaintPixels::WalkStamps(Vec2Int from, Vec2Int to, StampMaker stamp) {
  WalkLine(from, to, _brushSize, [&](Vec2Int at) { (this->*stamp)(at); });
}

bool PaintPixels::Press(PaintHit hit, Vec2 point) {
  if (hit != PaintHit::Canvas) {
    if (hit == PaintHit::Other) _outside = true;
    return false;
  }
  // Both points start together, so `LineStep` draws no line from the end of the previous stroke.
  _point = _lastPoint = point;
  Vec2Int at(point);
  // Goes straight to `DrawBrush`, past the spray's throttle, so that a quick tap still leaves a
  // mark. A sticker is drawn only here, and only when `_autoPaster` is on.
  if (_mode == DrawMode::Spray || (_mode == DrawMode::Paster && _autoPaster)) {
    DrawBrush(at);
  } else {
    Stamp(at);
  }
  return true;
}

bool PaintPixels::Move(PaintHit hit, Vec2 point) {
  if (hit != PaintHit::Canvas) {
    _outside = true;
    return false;
  }
  _lastPoint = _point;
  _point = point;
  // Coming back onto the canvas starts a new segment; without this, `LineStep` would join the
  // point of leaving to the point of return.
  if (_outside) {
    _outside = false;
    _lastPoint = _point;
  }
  Stamp(Vec2Int(point));
  return true;
}

void PaintPixels::LineStep() {
  if (glm::distance(_point, _lastPoint) <= static_cast<float>(_brushSize)) return;
  if (StampMaker stamp = StampOf(_mode)) WalkStamps(Vec2Int(_lastPoint), Vec2Int(_point), stamp);
  // Moves up even when the mode has no stamp, so a second call before the next `Move` does not
  // draw the segment again.
  _lastPoint = _point;
}

}  // namespace VezodOdod::CoreFramework::inline PaintingModule
