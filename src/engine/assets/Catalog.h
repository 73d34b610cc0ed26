#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/describe/Describe.h"

namespace engine {

struct PackInfo {
  std::string name;
  // Holds a part of the hash, so that a changed pack has a new address.
  std::string file;
  int64_t size = 0;
  std::string sha256;
  // Whether it comes with the app, or has to be downloaded.
  bool shipped = false;
  std::vector<std::string> labels;
  // The packs whose assets this one needs in order to load.
  std::vector<std::string> dependencies;
  // Entry names by kind. An entry's key is the pack's name, a slash and the entry's name.
  std::map<std::string, std::vector<std::string>> entries;
  // Further keys, each with the name of the entry it stands for.
  std::map<std::string, std::string> aliases;

  ENGINE_RECORD(PackInfo,
                Fields(name, file, size, sha256, shipped, labels, dependencies, entries, aliases));
};

// The list of packs and of what they hold; "catalog_<version>.json" beside the pack files.
struct Catalog {
  std::vector<PackInfo> packs;

  // Throws `DecodeError`, also for a pack whose file is not a plain file name.
  static Catalog Parse(std::string_view text);
  static std::string FileName(std::string_view version);

  ENGINE_RECORD(Catalog, Fields(packs));
};

}  // namespace engine
