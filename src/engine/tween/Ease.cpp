#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float Overshoot = 1.70158f;

float BounceOut(float t) {
  struct Arc {
    float end, middle, height;
  };
  constexpr Arc Arcs[] = {
      {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
  float x = t * 2.75f;
  const Arc& arc = *std::ranges::find_if(Arcs, [x](const Arc& each) { return x < each.end; });
  return (x - arc.middle) * (x - arc.middle) + arc.height;
}

// The "in" form of each family; the other two are made from it. `halved` tells that it is half of
// an "in-out" form, in which the springy families swing wider.
constexpr float (*Families[])(float t, bool halved) = {
    [](float t, bool) { return 1 - std::cos(t * Pi / 2); },
    [](float t, bool) { return t * t; },
    [](float t, bool) { return t * t * t; },
    [](float t, bool) { return t * t * t * t; },
    [](float t, bool) { return t * t * t * t * t; },
    [](float t, bool) { return std::exp2(10 * (t - 1)); },
    [](float t, bool) { return 1 - std::sqrt(1 - t * t); },
    [](float t, bool halved) {
      float period = halved ? 0.45f : 0.3f;
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
    },
    [](float t, bool halved) {
      float overshoot = halved ? Overshoot * 1.525f : Overshoot;
      return t * t * ((overshoot + 1) * t - overshoot);
    },
    [](float t, bool) { return 1 - BounceOut(1 - t); },
    [](float t, bool) { return t * t; },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  size_t index = static_cast<size_t>(ease) - 1;
  if (index / 3 >= std::size(Families)) return t;
  auto in = Families[index / 3];
  if (index % 3 == 0) return in(t, false);
  if (index % 3 == 1) return 1 - in(1 - t, false);
  return t < 0.5f ? in(2 * t, true) / 2 : 1 - in(2 - 2 * t, true) / 2;
}

float EvaluateFlash(Ease ease, float t, float flashes, float damping) {
  float plain = Evaluate(ease, t);
  if (!(t > 0) || t >= 1) return plain;
  // What is left of the way, swinging to either side of the end as the flashes come.
  float left = std::pow(1 - plain, std::max(damping, 0.f));
  return 1 - left * std::cos(flashes * Pi * t);
}

}  // namespace engine
