#pragma once

#include <string>
#include <vector>

#include "engine/assets/Catalog.h"
#include "engine/assets/Pack.h"
#include "tools/media/MediaCompiler.h"

namespace tools {

// A scene, template or configuration asset, with the lines that its values stood on.
struct Document {
  Path file;
  std::string kind, name;
  engine::Json data;
};

// One folder of assets, read and compiled. Mistakes throw `SourceError`.
class PackSource {
 public:
  PackSource(const Path& folder, const MediaSettings& media);

  // Writes the pack into `outFolder`, unless it is there already.
  engine::PackInfo Write(const Path& outFolder) const;

  const std::string& Name() const { return _info.name; }
  const std::vector<Document>& Documents() const { return _documents; }

 private:
  void ReadFile(const Path& file, const std::string& name);
  void ReadSettings(const Path& file);
  // Replaces palette names by colours, and notes which illustrations are used.
  engine::Json Expand(const engine::Json& value);
  engine::Json ExpandColor(const engine::Json& value) const;
  engine::PackEntry& EntryNamed(const engine::Json& name);

  MediaSettings _media;
  engine::Json _palette;
  std::vector<std::string> _knownIllustrations, _illustrations;
  engine::PackInfo _info;
  std::vector<Document> _documents;
  std::vector<engine::PackEntry> _entries;
};

}  // namespace tools
