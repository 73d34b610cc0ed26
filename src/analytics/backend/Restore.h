#pragma once

#include <optional>
#include <string_view>

#include "core/storage/KeyValueStorage.h"

namespace VezodOdod::Ravo {

// None for a missing value and, with a warning, for a damaged one: analytics must not keep the app
// from starting.
template <class T>
std::optional<T> Restore(const KeyValueStorage& storage, std::string_view key) {
  try {
    if (storage.IsExists(key)) return storage.Load<T>(key);
  } catch (const DecodeError& error) {
    Log::Warning("[Analytics] The stored '{}' cannot be read: {}", key, error.what());
  }
  return std::nullopt;
}

}  // namespace VezodOdod::Ravo
