#include "core/storage/KeyValueStorage.h"

#include "engine/device/KeyValueStore.h"

void KeyValueStorage::Save(std::string_view key, const Json& data) const {
  try {
    if (data.IsNull()) {
      KeyValueStore::Remove(CreateKeyWithPrefix(key));
    } else {
      KeyValueStore::SetString(CreateKeyWithPrefix(key), data.Dump());
    }
    KeyValueStore::Save();
  } catch (const std::exception& error) {
    // Past the log, whose errors are recorded through this very class; and not on standard output,
    // where the driver answers.
    fmt::print(stderr, "Storage exception: {}\n", error.what());
    throw;
  }
}

bool KeyValueStorage::IsExists(std::string_view key) const {
  return !Trim(KeyValueStore::GetString(CreateKeyWithPrefix(key))).empty();
}

Json KeyValueStorage::Read(std::string_view key) const {
  return IsExists(key) ? Json::Parse(KeyValueStore::GetString(CreateKeyWithPrefix(key))) : Json();
}

std::string KeyValueStorage::CreateKeyWithPrefix(std::string_view key) const {
  return fmt::format("{}.{}", _prefsPrefix, key);
}
