#pragma once

namespace engine {

// After `Linear`, each family has its three forms in the same order.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  // A flash with no extra flickers: it gathers speed like a quadratic and ends exactly.
  InFlash,
  OutFlash,
  InOutFlash,
};

// Maps progress from 0 to 1 onto the curve, exactly at both ends.
float Evaluate(Ease ease, float progress);

// A flash form (`InFlash`, `OutFlash`, `InOutFlash`) that flickers: the value crosses the end
// `flashes` times, swinging between the plain form and its mirror image past the end, and the
// swings die down as what is left of the way raised to `damping`. With no flashes it is the plain
// form. Exactly at both ends, like every curve.
float EvaluateFlash(Ease ease, float progress, float flashes, float damping = 1);

}  // namespace engine
