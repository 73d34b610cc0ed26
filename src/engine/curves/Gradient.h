#pragma once

#include <vector>

#include "engine/describe/Codec.h"

namespace engine {

// A colour that changes evenly between keys, over a time from 0 to 1.
//
// In data: one colour, a list of colours spread evenly, or a list of {time, color}.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;
  };

  static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }

  // White without keys.
  Color Evaluate(float time) const;

  // By ascending time.
  std::vector<Key> keys;
};

template <>
struct Codec<Gradient> : PlainCodec<Gradient> {
  static void Read(Gradient& gradient, const Json& data, DataReader& reader);
};

}  // namespace engine
