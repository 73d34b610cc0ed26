// Maps whose keys are objects, which scene data names by their paths:
//
//   RefMap<TaskActionInvoker, Ref<SceneObject>> _invokersToTarget;
//
//   invokersToTarget: {/Menu/Soup: /Soup, /Menu/Bar: /Bar}
//
// They keep the order in which their objects were made, and in a copy of a tree the keys that lay
// inside it are the copies.
#pragma once

#include "engine/describe/Codec.h"

namespace engine {

template <class T, class Value>
using RefMap = std::map<Ref<T>, Value, ByIdentity>;

template <class T, class Value>
struct Codec<std::map<Ref<T>, Value, ByIdentity>> {
  using Map = RefMap<T, Value>;

  static void Read(Map& map, const Json& data, DataReader& reader) {
    map.clear();
    for (const auto& [name, item] : data.Members()) {
      Json key = name;
      key.SetLine(item.Line());
      Codec<Value>::Read(map[ReadValue<Ref<T>>(key, reader)], item, reader);
    }
  }
  static void Copy(Map& to, const Map& from, Copier& copier) {
    to.clear();
    for (const auto& [key, value] : from) {
      Ref<T> copied;
      Codec<Ref<T>>::Copy(copied, key, copier);
      Codec<Value>::Copy(to[copied], value, copier);
    }
  }
  // Objects have no text of their own.
  static Json Write(const Map&) { return {}; }
};

}  // namespace engine
