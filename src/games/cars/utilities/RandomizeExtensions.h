// Random orders of a list's elements, in place or as a new list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace Cars::RandomizeExtensions {

// A generator of its own, seeded from the game's, so that a seeded run shuffles alike.
inline RandomStream NewGenerator() { return RandomStream(Random::Stream().Bits()); }

// A non-negative 32-bit whole number.
inline int32_t NextNonNegative(RandomStream& random) {
  return static_cast<int32_t>(random.Bits() >> 33);
}

// Each element paired with the generator's next number, drawn in order, and sorted by those;
// elements that drew the same number keep their order.
template <class T>
std::vector<T> DrawOrder(std::span<const T> items, RandomStream& random) {
  std::vector<std::pair<int32_t, size_t>> keys;
  keys.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(NextNonNegative(random), i);
  // By number, then by place, which keeps the order of equal numbers.
  std::ranges::sort(keys);
  std::vector<T> ordered;
  ordered.reserve(items.size());
  for (auto& key : keys) ordered.push_back(items[key.second]);
  return ordered;
}

// In place, and gives back the same list. One of fewer than two elements draws nothing.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& items) {
  if (items.size() < 2) return items;
  RandomStream random = NewGenerator();
  for (size_t n = items.size(); n >= 2; --n) {
    size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(n)));
    std::swap(items[n - 1], items[k]);
  }
  return items;
}

// A new list; the given one stays as it is.
template <class T>
std::vector<T> RandomizeOrder(const std::vector<T>& items) {
  RandomStream random = NewGenerator();
  return DrawOrder(std::span<const T>(items), random);
}

}  // namespace Cars::RandomizeExtensions
