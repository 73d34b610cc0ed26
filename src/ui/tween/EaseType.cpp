/*
 * Supplies the curves that differ from the engine's and maps an EaseType to its function through a
 * table.
 */
#include "ui/tween/EaseType.h"

#include "engine/base/Math.h"

namespace TweenUI {
namespace Ease {

// Gives 2^-10, about 0.001, at 0 and exactly 1 at 1.
float easeInExpo(float t) { return std::exp2(10 * (t - 1)); }
float easeOutExpo(float t) { return 1 - std::exp2(-10 * t); }

float easeInOutExpo(float t) {
  // Both halves meet at 0.5; a progress of 0.25 gives easeInExpo(0.5) / 2, about 0.016.
  return t < 0.5f ? easeInExpo(2 * t) / 2 : (1 + easeOutExpo(2 * t - 1)) / 2;
}

float easeInOutElastic(float t) {
  return t < 0.5f ? easeInElastic(2 * t) / 2 : (1 + easeOutElastic(2 * t - 1)) / 2;
}

float spring(float t) {
  // Above 1 the base of the power below would be negative and the result not a number.
  t = engine::Clamp01(t);
  float swing = std::sin(engine::Pi * t * (0.2f + 2.5f * t * t * t));
  return (t + std::pow(1 - t, 2.2f) * swing) * (1 + 1.2f * (1 - t));
}

}  // namespace Ease

EaseFunction GetEaseFunction(EaseType type) {
  using namespace Ease;
  // Indexed by the enumeration's value, so the order must match EaseType exactly.
  static constexpr EaseFunction Functions[] = {
      linear,        clerp,          spring,          easeInQuad,  easeOutQuad,  easeInOutQuad,
      easeInCubic,   easeOutCubic,   easeInOutCubic,  easeInQuart, easeOutQuart, easeInOutQuart,
      easeInQuint,   easeOutQuint,   easeInOutQuint,  easeInSine,  easeOutSine,  easeInOutSine,
      easeInExpo,    easeOutExpo,    easeInOutExpo,   easeInCirc,  easeOutCirc,  easeInOutCirc,
      easeInBounce,  easeOutBounce,  easeInOutBounce, easeInBack,  easeOutBack,  easeInOutBack,
      easeInElastic, easeOutElastic, easeInOutElastic};
  // A negative value turns into a huge index and so gets the fallback too.
  auto index = static_cast<size_t>(type);
  return index < std::size(Functions) ? Functions[index] : easeInOutQuad;
}

}  // namespace TweenUI
