#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/media/SourceError.h"

namespace tools {

// The YAML of one book, with the pieces that it may use.
class BookSource {
 public:
  // Of two pieces of one name, that of the earlier folder wins.
  explicit BookSource(const std::vector<engine::Path>& folders);

  // Values of several files get mixed, so their `Line` also tells their file; see `Blame`.
  engine::Json Read(const engine::Path& file);
  // For an error that was raised on a value from `Read`.
  SourceError Blame(const engine::Json::Error& error) const;

  // Replaces every map that has the key "en" by its entry for the language, or else by that one.
  static engine::Json InLanguage(const engine::Json& value, const std::string& language);

  // What an item of "scenes", "nodes" or "steps" stands for: the item itself, unless it is the name
  // of a piece of that section or a map whose first key is.
  engine::Json Expand(const std::string& section, engine::Json item,
                      const std::string& language) const;

 private:
  std::vector<engine::Path> _files;
  std::map<std::string, std::map<std::string, engine::Json>> _pieces;
};

// The files below a folder, sorted; none when there is no such folder.
std::vector<engine::Path> FilesBelow(const engine::Path& folder);

}  // namespace tools
