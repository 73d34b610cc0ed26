// How the key-value store and the keychain keep their entries: as one JSON object.
#pragma once

#include <map>
#include <string>

#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

namespace engine {

using StoredMap = std::map<std::string, Json, std::less<>>;

std::string EncodeStoredMap(const StoredMap& map);
// Throws `DecodeError`.
StoredMap DecodeStoredMap(std::string_view text);
// Empty when there is no file. One that cannot be read is set aside as "<name>.damaged".
StoredMap ReadStoredMap(const Path& file);

}  // namespace engine
