#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

// One owner's values in the engine's key-value store, as JSON under "<prefix>.<key>". A value is
// anything with a `Codec`.
class KeyValueStorage {
 public:
  explicit KeyValueStorage(std::string prefsPrefix) : _prefsPrefix(std::move(prefsPrefix)) {}

  // Starts writing to the disk at once. Null or an empty optional deletes the key.
  void Save(std::string_view key, const Json& data) const;
  template <HasCodec T>
  void Save(std::string_view key, const T& data) const {
    Save(key, ToJson(data));
  }

  // Throws `DecodeError` for what is not a `T`. A missing key gives an empty optional, text, list
  // or record, but is an error for a number, flag or enumeration: ask `IsExists` first.
  template <HasCodec T>
  T Load(std::string_view key) const {
    Json data = Read(key);
    return data.IsNull() && !std::is_scalar_v<T> ? T{} : FromJson<T>(data);
  }

  // False also for a value of blanks.
  bool IsExists(std::string_view key) const;

 private:
  Json Read(std::string_view key) const;
  std::string CreateKeyWithPrefix(std::string_view key) const;

  std::string _prefsPrefix;
};
