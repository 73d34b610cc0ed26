// Reads of book data that never throw: a value of the wrong kind counts as absent. For the exact
// kinds there are `table.Get(key, fallback)` and `table.GetFloat`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "formats/Value.h"

namespace BookPlayer {

using formats::ArrayList;
using formats::Hashtable;
using formats::Value;

// These two test false, and read as empty, when there is none.
inline Hashtable TableOf(const Value& value) { return value.Or<Hashtable>(nullptr); }
inline ArrayList ListOf(const Value& value) { return value.Or<ArrayList>(nullptr); }

// From an int, or a truncated float or double.
int NumberOf(const Value& value, int fallback = 0);

// The items of that kind in a list, or all of a typed array.
template <class T>
std::vector<T> ItemsOf(const Value& value) {
  if constexpr (formats::Storable<std::vector<T>>) {
    if (value.Is<std::vector<T>>()) return value.As<std::vector<T>>();
  }
  std::vector<T> items;
  for (const Value& item : ListOf(value)) {
    if (item.Is<T>()) items.push_back(item.As<T>());
  }
  return items;
}

// A resource key, or a table of them by locale whose "default" stands in for a missing or empty
// one. Empty for none.
std::string LocalizedKey(const Value& value, const std::string& locale);

// What the book calls by this name, in a table of such names.
template <class T>
T Choose(const Value& name, std::initializer_list<std::pair<std::string_view, T>> names,
         T fallback) {
  for (const auto& [text, choice] : names) {
    if (name.Or(std::string_view()) == text) return choice;
  }
  return fallback;
}

}  // namespace BookPlayer
