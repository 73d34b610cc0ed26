/*
 * Compares colours channel by channel, with inclusive bounds in one test and a rounding tolerance
 * in the other.
 */
#include "games/coloring/zones/ColorExtensions.h"

#include <cmath>
#include <limits>

namespace Coloring {

bool ColorExtensions::IsColorInRange(Color color, const ColorRange& range) {
  Color low = range.MinColor(), high = range.MaxColor();
  return color.r >= low.r && color.r <= high.r && color.g >= low.g && color.g <= high.g &&
         color.b >= low.b && color.b <= high.b;
}

bool ColorExtensions::Approximately(Color a, Color b) {
  auto near = [](float x, float y) {
    // The floor keeps the tolerance above zero when both values are 0; the strict comparison would
    // otherwise find 0 unlike 0.
    float tolerance = std::max(1e-6f * std::max(std::abs(x), std::abs(y)),
                               8 * std::numeric_limits<float>::denorm_min());
    return std::abs(x - y) < tolerance;
  };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

}  // namespace Coloring
