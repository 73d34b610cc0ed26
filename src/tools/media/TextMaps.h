#pragma once

#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

namespace tools {

// A map with the key "en" holds one text in each of several of the app's languages:
//
//   title: {en: "Big Dino, Little Dino", de: "Großer Dino, kleiner Dino"}
//
// Throws, at its line, on the first such map below `value` with a key that is no language or a
// text that is not a string. Left unquoted in a one-line map, a text with a comma makes both: the
// rest of the text becomes a key of its own.
void CheckTextMaps(const engine::Json& value);

// Reads a source file's YAML and checks its text maps; a mistake is a `SourceError`.
engine::Json ReadSourceYaml(const engine::Path& file);

}  // namespace tools
