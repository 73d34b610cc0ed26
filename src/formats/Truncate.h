#pragma once

#include <cmath>
#include <limits>

namespace formats {

// Toward zero, and defined for every number: it stops at the limits, and not-a-number gives 0.
template <class Integer>
Integer Truncate(double number) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(number)) return 0;
  if (number <= double(Limits::min())) return Limits::min();
  if (number >= double(Limits::max())) return Limits::max();
  return static_cast<Integer>(number);
}

}  // namespace formats
