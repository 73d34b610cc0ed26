/*
 * Gives an unordered map a data form of two lists, in which a key and its value share the same
 * position.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Engine.h"

namespace VelmoCore::Utils {

// A map that data spells as two parallel lists, {keys: [...], values: [...]}. Types that data
// cannot spell do not compile.
template <class TKey, class TValue>
struct SerializedDictionary : std::unordered_map<TKey, TValue> {};

}  // namespace VelmoCore::Utils

template <class TKey, class TValue>
struct engine::Codec<VelmoCore::Utils::SerializedDictionary<TKey, TValue>>
    : MapCodec<VelmoCore::Utils::SerializedDictionary<TKey, TValue>> {
  using Map = VelmoCore::Utils::SerializedDictionary<TKey, TValue>;

  static void Read(Map& map, const Json& data, DataReader& reader) {
    data.AllowOnly({"keys", "values"});
    // Reading replaces the old content. The loop also needs an empty map, because it uses the
    // map's size as its position in the values.
    map.clear();
    const Json::List& values = data["values"].Items();
    for (const Json& key : data["keys"].Items()) {
      // Each accepted key adds one entry, so the size is the present key's position. With three
      // keys and two values, the third key finds size 2 and fails.
      if (map.size() == values.size()) key.Fail("this key has no value");
      auto value = ReadValue<TValue>(values[map.size()], reader);
      if (!map.emplace(ReadValue<TKey>(key, reader), std::move(value)).second) {
        key.Fail("this key is given twice");
      }
    }
  }

  static Json Write(const Map& map) {
    Json::List keys, values;
    // One pass fills both lists, which keeps the pairs aligned. Their order is the hash map's and
    // is not sorted.
    for (const auto& [key, value] : map) {
      keys.push_back(ToJson(key));
      values.push_back(ToJson(value));
    }
    return Json::Map{{"keys", keys}, {"values", values}};
  }
};
