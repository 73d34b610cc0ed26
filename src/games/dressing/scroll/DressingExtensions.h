// List operations of the cloth scrolls.
#pragma once

#include <vector>

namespace Dressing::DressingExtensions {

// The first element goes to the middle, and the rest alternately to its left and right:
// a b c d e becomes d b a c e. With an even count the last lands at position 0.
template <class T>
void RearrangeFromCenter(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  if (n < 2) return;
  int m = n / 2;
  std::vector<T> arranged(list.size());
  arranged[m] = list[0];
  for (int j = 1; 2 * j - 1 < n; ++j) {
    arranged[m - j] = list[2 * j - 1];
    if (2 * j < n) arranged[m + j] = list[2 * j];
  }
  list = std::move(arranged);
}

// Position i takes the former element at (startIndex + number + i) modulo the count.
template <class T>
void Rotate(std::vector<T>& list, int startIndex, int number) {
  int n = static_cast<int>(list.size());
  if (n == 0) return;
  std::vector<T> rotated(list.size());
  for (int i = 0; i < n; ++i) rotated[i] = list[((startIndex + number + i) % n + n) % n];
  list = std::move(rotated);
}

}  // namespace Dressing::DressingExtensions
