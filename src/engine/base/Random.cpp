/*
 * Steps a 64-bit state and scrambles it into random bits, from which the other draws are made.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

// SplitMix64.
uint64_t RandomStream::Bits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int bottom, int top) {
  int64_t span = int64_t{top} - bottom;
  if (span == 0) return bottom;
  auto step = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(span)));
  // A reversed range counts down: from 5 to 2 gives 5, 4 or 3.
  return static_cast<int>(span > 0 ? bottom + step : bottom - step);
}

Vec2 RandomStream::InsideUnitCircle() {
  float angle = Value() * 2 * Pi;
  // The square root spreads points evenly by area; without it they would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomStream& Random::Stream() {
  static RandomStream stream(std::random_device{}());
  return stream;
}

}  // namespace engine
