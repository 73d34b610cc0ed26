// What lays out a race's track.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "games/cars/utilities/RandomizeExtensions.h"

namespace Cars {

// A call's argument that it cannot take, and which parameter that was.
struct ArgumentError : std::invalid_argument {
  ArgumentError(const char* message, std::string parameter)
      : std::invalid_argument(message), parameter(std::move(parameter)) {}
  std::string parameter;
};

class TracksGenerator {
 public:
  // A new order of the elements that differs from the given one. An order of fewer than two
  // elements, or of elements that are all equal, has no other, and is refused.
  template <class T>
  static std::vector<T> UniqueRandomArray(const std::vector<T>& input, RandomStream& random) {
    // Equal elements have no other order either.
    if (input.size() < 2 ||
        std::ranges::all_of(input, [&](const T& each) { return each == input.front(); })) {
      throw ArgumentError(
          "Input array must have at least two elements, otherwise the output would be the same.",
          "input");
    }
    for (;;) {
      std::vector<T> drawn = RandomizeExtensions::DrawOrder(std::span<const T>(input), random);
      if (drawn != input) return drawn;
    }
  }
};

}  // namespace Cars
