#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// Lists as JSON of the form {"Items":[...]}.
namespace VezodOdod::SimpleIoC::JsonHelper {

template <class T>
struct Wrapper {
  std::optional<std::vector<T>> Items;

  ENGINE_RECORD(Wrapper, Fields(Items));
};

template <class T>
std::string ToJson(const std::vector<T>& array) {
  return engine::ToJson(Wrapper<T>{array}).Dump();
}

// Logs an error, and gives no items, for any other text.
template <class T>
std::vector<T> FromJson(const std::string& json) {
  try {
    return engine::FromJson<Wrapper<T>>(Json::Parse(json)).Items.value();
  } catch (const std::exception&) {
    Log::Error("Failed to deserialize object: '{}' type {}", json, ShortName(typeid(T)));
    return {};
  }
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
  return JsonHelper::ToJson(list);
}
template <class T>
std::vector<T> ListFromJson(const std::string& json) {
  return JsonHelper::FromJson<T>(json);
}

}  // namespace VezodOdod::SimpleIoC::JsonHelper
