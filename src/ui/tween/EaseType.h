/*
 * Names the easing curves and gives each a plain function from progress to eased value. Most are
 * thin wrappers around the engine's curves; the few declared at the end have formulas of their
 * own. GetEaseFunction leads from a name to its function, so a new curve needs an enumerator, a
 * function and an entry in that function's table.
 */
#pragma once

#include "engine/tween/Ease.h"

namespace TweenUI {

// Books choose curves by these names.
enum class EaseType {
  // Values count up from 0 without gaps and serve as table indexes: easeInQuad is 3,
  // easeInOutElastic 32. Inserting or moving a name shifts all that follow it.
  linear,
  clerp,
  spring,
  easeInQuad,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
};

using EaseFunction = float (*)(float progress);

// `easeInOutQuad` for a value that is none of the enumeration's.
EaseFunction GetEaseFunction(EaseType type);

namespace Ease {

// The curve is a template argument, so each one becomes a function of its own that fits a plain
// pointer, with no state to carry along.
template <engine::Ease Curve>
float Shared(float t) {
  return engine::Evaluate(Curve, t);
}

inline constexpr EaseFunction linear = Shared<engine::Ease::Linear>;
// The same pointer as linear, so the two can't be told apart by comparing functions.
inline constexpr EaseFunction clerp = linear;
inline constexpr EaseFunction easeInQuad = Shared<engine::Ease::InQuad>;
inline constexpr EaseFunction easeOutQuad = Shared<engine::Ease::OutQuad>;
inline constexpr EaseFunction easeInOutQuad = Shared<engine::Ease::InOutQuad>;
inline constexpr EaseFunction easeInCubic = Shared<engine::Ease::InCubic>;
inline constexpr EaseFunction easeOutCubic = Shared<engine::Ease::OutCubic>;
inline constexpr EaseFunction easeInOutCubic = Shared<engine::Ease::InOutCubic>;
inline constexpr EaseFunction easeInQuart = Shared<engine::Ease::InQuart>;
inline constexpr EaseFunction easeOutQuart = Shared<engine::Ease::OutQuart>;
inline constexpr EaseFunction easeInOutQuart = Shared<engine::Ease::InOutQuart>;
inline constexpr EaseFunction easeInQuint = Shared<engine::Ease::InQuint>;
inline constexpr EaseFunction easeOutQuint = Shared<engine::Ease::OutQuint>;
inline constexpr EaseFunction easeInOutQuint = Shared<engine::Ease::InOutQuint>;
inline constexpr EaseFunction easeInSine = Shared<engine::Ease::InSine>;
inline constexpr EaseFunction easeOutSine = Shared<engine::Ease::OutSine>;
inline constexpr EaseFunction easeInOutSine = Shared<engine::Ease::InOutSine>;
inline constexpr EaseFunction easeInCirc = Shared<engine::Ease::InCirc>;
inline constexpr EaseFunction easeOutCirc = Shared<engine::Ease::OutCirc>;
inline constexpr EaseFunction easeInOutCirc = Shared<engine::Ease::InOutCirc>;
inline constexpr EaseFunction easeInBounce = Shared<engine::Ease::InBounce>;
inline constexpr EaseFunction easeOutBounce = Shared<engine::Ease::OutBounce>;
inline constexpr EaseFunction easeInOutBounce = Shared<engine::Ease::InOutBounce>;
// Back curves leave the range from 0 to 1 on the way: this one dips below 0 first, easeOutBack
// rises above 1 before it settles.
inline constexpr EaseFunction easeInBack = Shared<engine::Ease::InBack>;
inline constexpr EaseFunction easeOutBack = Shared<engine::Ease::OutBack>;
inline constexpr EaseFunction easeInOutBack = Shared<engine::Ease::InOutBack>;
inline constexpr EaseFunction easeInElastic = Shared<engine::Ease::InElastic>;
inline constexpr EaseFunction easeOutElastic = Shared<engine::Ease::OutElastic>;

// Unlike the engine's, these stop a thousandth short of their flat ends.
float easeInExpo(float t);
float easeOutExpo(float t);
// Runs from about 0.0005 to 0.9995 and is exactly 0.5 halfway.
float easeInOutExpo(float t);
// Swings faster than the engine's.
float easeInOutElastic(float t);
// Holds progress to the range from 0 to 1, but the result can pass 1: about 1.02 at 0.7, then back
// to 0.97 at 0.8.
float spring(float t);

}  // namespace Ease
}  // namespace TweenUI
