#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/media/MediaCompiler.h"

namespace tools {

// Keeps what was rendered, by the hash of its source. Threads and processes may share one folder.
class MediaCache {
 public:
  explicit MediaCache(const Path& cacheDir) : _folder(cacheDir / "media") {}

  // What `render` gave for this key before, or gives now.
  std::vector<PackEntry> Get(const std::string& key,
                             const std::function<std::vector<PackEntry>()>& render) const;

 private:
  void ForgetUnused() const;

  Path _folder;
};

}  // namespace tools
