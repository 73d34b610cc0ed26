#pragma once

#include <optional>
#include <vector>

#include "engine/describe/Codec.h"
#include "engine/tween/Ease.h"

namespace engine {

// A number that changes smoothly with another. Before the first key and after the last it is level.
//
// In data: one number; the name of an ease, from 0 to 1; a list of values spread evenly from 0 to
// 1, joined by straight lines; or a list of keys, each [time, value] (straight again),
// [time, value, ease] or [time, value, inTangent, outTangent].
struct Curve {
  struct Key {
    float time = 0, value = 0;
    // Slopes. An infinite one holds the earlier value until the next key.
    float inTangent = 0, outTangent = 0;
    // When set, it shapes the way to this key in place of the slopes.
    std::optional<Ease> ease;
  };

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(float from, float to) {
    return {{{0, from, to - from, to - from}, {1, to, to - from, to - from}}};
  }
  static Curve Eased(float from, float to, Ease ease) { return {{{0, from}, {1, to, 0, 0, ease}}}; }

  // 0 without keys.
  float Evaluate(float time) const;

  // By ascending time.
  std::vector<Key> keys;
};

template <>
struct Codec<Curve> : PlainCodec<Curve> {
  static void Read(Curve& curve, const Json& data, DataReader& reader);
};

}  // namespace engine
