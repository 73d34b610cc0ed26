#pragma once

#include <vector>

#include "engine/describe/Codec.h"

namespace engine {

// A number that changes smoothly with another. Before the first key and after the last it is level.
//
// In data: one number; a list of values spread evenly from 0 to 1, joined by straight lines; or a
// list of keys, each [time, value] (straight again) or [time, value, inTangent, outTangent].
struct Curve {
  struct Key {
    float time = 0, value = 0;
    // Slopes. An infinite one holds the earlier value until the next key.
    float inTangent = 0, outTangent = 0;
  };

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(float from, float to) {
    return {{{0, from, to - from, to - from}, {1, to, to - from, to - from}}};
  }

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
