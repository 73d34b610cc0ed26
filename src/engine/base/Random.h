// The one source of randomness for game logic: the same seed gives the same run. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

// A small generator, for what needs a stream of its own, such as a particle system.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : _state(seed) {}

  uint64_t Bits();
  // In [0, 1).
  float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
  // `top` is excluded; an empty range gives `bottom`.
  int Range(int bottom, int top);
  float Range(float bottom, float top) { return LerpUnclamped(bottom, top, Value()); }
  Vec2 InsideUnitCircle();

 private:
  uint64_t _state;
};

namespace Random {

RandomStream& Stream();
inline void Seed(uint64_t seed) { Stream() = RandomStream(seed); }

inline float Value() { return Stream().Value(); }
inline int Range(int bottom, int top) { return Stream().Range(bottom, top); }
inline float Range(float bottom, float top) { return Stream().Range(bottom, top); }
inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

template <class List>
decltype(auto) Pick(List& items) {
  if (std::empty(items)) throw std::out_of_range("Picked from an empty list");
  return items[Range(0, static_cast<int>(std::size(items)))];
}

template <class List>
void Shuffle(List& items) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
    std::swap(items[i], items[Range(0, i + 1)]);
  }
}

}  // namespace Random
}  // namespace engine
