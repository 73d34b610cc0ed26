/*
 * Shuffles lists in place, and copies single rows or columns out of a matrix.
 */
#pragma once

#include <vector>

#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline UtilsModule {

// A list of rows.
template <class T>
using Matrix = std::vector<std::vector<T>>;

struct ArrayExtension {
  // Returns the caller's own list, so that calls can be chained.
  static auto& Shuffle(auto& list) { return Random::Shuffle(list), list; }

  template <class T>
  static std::vector<T> GetRow(const Matrix<T>& matrix, int row) {
    return matrix.at(row);
  }

  template <class T>
  static std::vector<T> GetColumn(const Matrix<T>& matrix, int column) {
    std::vector<T> values;
    // Rows may differ in length: one too short for this column throws `std::out_of_range`.
    for (const std::vector<T>& row : matrix) values.push_back(row.at(column));
    return values;
  }
};

}  // namespace VezodOdod::CoreFramework::inline UtilsModule
