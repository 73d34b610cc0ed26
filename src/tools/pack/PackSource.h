#pragma once

#include <map>
#include <set>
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
  // The gathered lists that a template joins, with its place in each (see below).
  std::map<std::string, engine::Json> joins;
};

// A document that could not be read, with the templates that it names.
struct DocumentFailure {
  std::string pack, document;
  std::set<std::string> placed;
  // "file:line: message".
  std::string message;
};

// The messages of those failures that are not only those of a template that the document places,
// which are told in that template's own file and line: a platform's island in the island's file,
// not where the ring gathers the platforms. A short name may mean a template of any pack.
std::vector<std::string> WhereTheyStand(const std::vector<DocumentFailure>& failures);

// One folder of assets, read and compiled. Mistakes throw `SourceError`.
//
// Another pack's folder may lend files to this one: those below its `into/<this pack>/` are read
// as if they lay here, which is how a game puts its platform, its ride and its row into the
// packs of the menu, the park and the parents' area.
//
// A template joins lists by number, one template to a number, and a document of the same pack
// gathers each list where it stands, ordered by those numbers:
//
//   gathered: {rides: 40}                                 # rides/Boats.template.yaml
//   attractions: {gather: rides, as: "template:{template}"}
//
// In a list the gathered items take the place of the entry; elsewhere they make a list. `as`
// gives each item, a text, list or map whose texts may say `{template}` (the template's name in the
// pack) and `{name}` (its root's); it is `{template: "{template}"}` unless said. A list that
// nothing joins is empty, as when no game is new, or the one game of a list is removed.
class PackSource {
 public:
  // `lent` are the folders whose files join this pack.
  PackSource(const Path& folder, const std::vector<Path>& lent, const MediaSettings& media);

  // The folder below which a pack lends files to the pack named by the folder below it.
  static constexpr std::string_view LendingFolder = "into";

  // Writes the pack into `outFolder`, unless it is there already.
  engine::PackInfo Write(const Path& outFolder) const;

  const std::string& Name() const { return _info.name; }
  const std::vector<Document>& Documents() const { return _documents; }
  // The names of the templates that `document` places or refers to, as its data writes them.
  static std::set<std::string> TemplatesNamed(const Document& document);
  // Stands in for the document of that name, as it is written into the pack.
  void ReplaceDocument(const std::string& name, engine::Json data);
  // Those that only its data names (see Tags.h).
  const std::vector<std::string>& Tags() const { return _tags; }

 private:
  void ReadFile(const Path& file, const std::string& name);
  void ReadSettings(const Path& file);
  void TakeJoins(Document& document);
  engine::Json Gather(const engine::Json& value);
  engine::Json::List Gathered(const engine::Json& directive);
  engine::PackEntry& AddEntry(engine::PackEntry entry, const Path& file);
  // Replaces palette names by colours, and notes which illustrations are used.
  engine::Json Expand(const engine::Json& value);
  engine::Json ExpandColor(const engine::Json& value) const;
  engine::PackEntry& EntryNamed(const engine::Json& name);

  MediaSettings _media;
  engine::Json _palette;
  std::vector<std::string> _knownIllustrations, _illustrations;
  engine::PackInfo _info;
  std::vector<Document> _documents;
  std::vector<std::string> _tags;
  std::vector<engine::PackEntry> _entries;
  std::map<std::pair<std::string, std::string>, Path> _entryFiles;
  std::set<std::string> _gatheredLists;
};

}  // namespace tools
