#pragma once

#include <string>
#include <vector>

#include "tools/media/MediaCompiler.h"

namespace tools {

struct PackJob {
  // Each folder in it becomes a pack.
  Path sources;
  Path outFolder;
  // Packs built earlier, which these may refer to.
  std::vector<Path> otherContent;
  MediaSettings media;
};

struct PackReport {
  // "file:line: message", or "folder: message" for a whole pack.
  std::vector<std::string> mistakes;
  std::vector<std::string> unusedComponents;
};

// Compiles, writes and checks the packs. Only when there is no mistake is the catalog replaced, and
// the packs that it no longer lists removed. Needs a running engine with no catalogs.
PackReport BuildPacks(const PackJob& job);

}  // namespace tools
