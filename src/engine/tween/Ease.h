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

}  // namespace engine
