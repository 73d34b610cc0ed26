// The colour tests of the zones: whether a colour lies in a range, as the blink of a nearly white
// zone asks, and whether two colours are the same but for rounding.
#pragma once

#include "engine/Engine.h"

namespace Coloring {

// Colours whose red, green and blue each lie between the two, both included; alpha does not count.
class ColorRange {
 public:
  ColorRange() = default;
  ColorRange(Color minColor, Color maxColor) : _minColor(minColor), _maxColor(maxColor) {}
  Color MinColor() const { return _minColor; }
  Color MaxColor() const { return _maxColor; }

 private:
  Color _minColor = Color::White, _maxColor = Color::White;

  ENGINE_RECORD(ColorRange, Fields(_minColor, _maxColor));
};

struct ColorExtensions {
  static bool IsColorInRange(Color color, const ColorRange& range);
  // All four channels, each within a millionth of the larger or the least float apart.
  static bool Approximately(Color a, Color b);
};

}  // namespace Coloring
