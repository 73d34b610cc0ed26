/*
 * Reads the list of packs from JSON, letting in only packs whose file is a bare name, without
 * folders.
 */
#include "engine/assets/Catalog.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/base/io/Files.h"

namespace engine {

Catalog Catalog::Parse(std::string_view text) {
  Json document = Json::Parse(text);
  document.At("packs");
  auto catalog = FromJson<Catalog>(document);
  for (const PackInfo& pack : catalog.packs) {
    // A slash is refused even where the path would stay inside the folder: "sub/menu.pak" fails.
    if (!PathInside("", pack.file) || Contains(pack.file, "/")) {
      throw DecodeError(fmt::format("The catalog gives pack '{}' the unsafe file name '{}'",
                                    pack.name, pack.file));
    }
  }
  return catalog;
}

std::string Catalog::FileName(std::string_view version) {
  return fmt::format("catalog_{}.json", version);
}

}  // namespace engine
