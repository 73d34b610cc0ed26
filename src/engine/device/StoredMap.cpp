/*
 * Turns a map into JSON text and back, and reads one from a file, where bad content gives an empty
 * map instead of an error.
 */
#include "engine/device/StoredMap.h"

#include "engine/base/Log.h"

namespace engine {

std::string EncodeStoredMap(const StoredMap& map) {
  return Json(Json::Map(map.begin(), map.end())).Dump();
}

StoredMap DecodeStoredMap(std::string_view text) {
  Json document = Json::Parse(text);
  return {document.Members().begin(), document.Members().end()};
}

StoredMap ReadStoredMap(const Path& file) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return {};
  try {
    return DecodeStoredMap(ReadTextFile(file));
  } catch (const std::runtime_error&) {
    // The parser's message is left out, since it quotes the content.
    Log::Warning("{} cannot be read, and is set aside", file.string());
    // With the file moved away, the next read starts empty without failing again. A failed rename
    // is ignored.
    std::filesystem::rename(file, file.string() + ".damaged", ignored);
    return {};
  }
}

}  // namespace engine
