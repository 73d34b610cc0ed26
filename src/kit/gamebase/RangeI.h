// An integer range with both ends included. Nothing keeps `Max` above `Min` until `Normolize`.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Engine.h"

namespace GameBase {

struct RangeI {
  RangeI() = default;
  RangeI(int32_t min, int32_t max) : Min(min), Max(max) {}
  // `Max` is `min` + `range`, wrapping as 32-bit integers do.
  static RangeI FromLength(int32_t min, uint32_t range) {
    return {min, static_cast<int32_t>(static_cast<uint32_t>(min) + range)};
  }

  void Set(int32_t min, int32_t max) { Min = min, Max = max; }
  RangeI Copy(const RangeI& other) { return *this = other; }
  void Normolize() {
    if (Max < Min) std::swap(Min, Max);
  }
  bool Contains(int32_t value) const { return Min <= value && value <= Max; }
  // From the shared random source, both ends included.
  int32_t GetValue() const {
    // The draw's top is exclusive, so a range that ends at the largest integer is drawn one lower.
    if (Max < INT32_MAX) return Random::Range(Min, Max + 1);
    return Random::Range(Min - 1, Max) + 1;
  }
  bool operator==(const RangeI&) const = default;
  int32_t GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(Min) * 31u + static_cast<uint32_t>(Max));
  }
  // As "3-7".
  std::string ToString() const { return std::to_string(Min) + "-" + std::to_string(Max); }

  int32_t Min = 0, Max = 0;
  static const RangeI Zero;
};

inline const RangeI RangeI::Zero{0, 0};

}  // namespace GameBase
