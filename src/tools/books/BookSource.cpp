/*
 * Reads a book's YAML and resolves the shorthand in it: values given per language and names of
 * pieces. The constructor gathers the pieces of the folders, and Expand puts them in place of the
 * items that name them. Read shifts the line numbers, so that values still tell where they came
 * from once they are mixed, and Blame turns such a number back into a file and a line.
 */
#include "tools/books/BookSource.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "tools/media/TextMaps.h"

namespace tools {

using namespace engine;

namespace {

constexpr int LinesPerFile = 100'000, DeepestPiece = 20;

// The same value with each of its items or members changed.
Json WithChildren(const Json& value, auto change) {
  if (!value.IsList() && !value.IsMap()) return value;
  Json result = value.IsList() ? Json(Json::List()) : Json(Json::Map());
  if (value.IsList()) {
    for (const Json& item : value.Items()) result.Add(change(item));
  } else {
    for (const auto& [key, member] : value.Members()) result.Set(key, change(member));
  }
  result.SetLine(value.Line());
  return result;
}

Json Shifted(const Json& value, int lines) {
  Json result = WithChildren(value, [&](const Json& child) { return Shifted(child, lines); });
  result.SetLine(value.Line() + lines);
  return result;
}

// Puts the arguments in place of the values "<name>".
Json Filled(const Json& value, const Json& arguments) {
  // Just a whole value is replaced: "Hello <name>" stays as it is, and so does a "<name>" that is
  // no argument.
  if (value.IsText() && value.AsText().starts_with('<') && value.AsText().ends_with('>')) {
    const std::string& text = value.AsText();
    if (const Json* argument = arguments.Find(text.substr(1, text.size() - 2))) return *argument;
  }
  return WithChildren(value, [&](const Json& child) { return Filled(child, arguments); });
}

// The piece's "with" lists its arguments and their defaults, null for one that must be given. With
// {picture: null, size: 2}, the use {Duck: a.png, size: 3, x: 5} sets the first argument, picture,
// to a.png and size to 3, and puts x on the result.
Json Applied(Json piece, const std::string& name, const Json& use) {
  Json arguments = piece["with"];
  piece.Remove("with");
  Json::Map others;
  if (use.IsMap()) {
    for (const auto& [key, value] : use.Members()) {
      if (key != name && !arguments.Find(key)) {
        others.emplace_back(key, value);
      } else if (key != name) {
        arguments.Set(key, value);
      } else if (!value.IsNull()) {
        if (arguments.Members().empty()) value.Fail(fmt::format("'{}' takes no value", name));
        arguments.Set(std::string(arguments.Members().front().first), value);
      }
    }
  }
  for (const auto& [key, value] : arguments.Members()) {
    if (value.IsNull()) use.Fail(fmt::format("'{}' needs its '{}'", name, key));
  }

  Json result = Filled(piece, arguments);
  for (auto& [key, value] : others) {
    // These two add to the list that the piece has; other keys replace what it has.
    if ((key == "nodes" || key == "actions") && result[key].IsList()) {
      Json both = result[key];
      for (const Json& item : value.Items()) both.Add(item);
      value = both;
    }
    result.Set(key, value);
  }
  // Mistakes of the whole are blamed on the use, while the values inside keep their own lines.
  result.SetLine(use.Line());
  return result;
}

}  // namespace

std::vector<Path> FilesBelow(const Path& folder) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry);
  }
  // Directories are listed in no set order, which would let chance decide between pieces of one
  // name.
  std::ranges::sort(files);
  return files;
}

BookSource::BookSource(const std::vector<Path>& folders) {
  for (const Path& folder : folders) {
    for (const Path& file : FilesBelow(folder)) {
      if (!file.native().ends_with(".pieces.yaml")) continue;
      // Checks the file under its plain line numbers, since no caller can use Blame on an object
      // that is still being built.
      InSource(file, 1, [&] {
        Json sections = Json::ParseYaml(ReadTextFile(file));
        sections.AllowOnly({"scenes", "nodes", "steps"});
        for (const auto& section : sections.Members()) section.second.Members();
      });
      for (Json sections = Read(file); const auto& [section, pieces] : sections.Members()) {
        // Names that are there already are skipped by insert, which lets the earlier folder win.
        _pieces[section].insert(pieces.Members().begin(), pieces.Members().end());
      }
    }
  }
}

Json BookSource::Read(const Path& file) {
  Json document = ReadSourceYaml(file);
  _files.push_back(file);
  // The first file counts as 1, which leaves 0 for values that came from no file.
  return Shifted(document, _files.size() * LinesPerFile);
}

SourceError BookSource::Blame(const Json::Error& error) const {
  // A value that stood nowhere is blamed on the book itself, which is read last.
  size_t file = error.line / LinesPerFile;
  return {file ? _files.at(file - 1) : _files.back(), std::max(error.line % LinesPerFile, 1),
          error.what()};
}

Json BookSource::InLanguage(const Json& value, const std::string& language) {
  if (const Json* english = value.Find("en")) {
    return InLanguage(value.Find(language) ? value[language] : *english, language);
  }
  return WithChildren(value, [&](const Json& child) { return InLanguage(child, language); });
}

Json BookSource::Expand(const std::string& section, Json item, const std::string& language) const {
  static const std::map<std::string, Json> None;
  const auto& pieces = _pieces.contains(section) ? _pieces.at(section) : None;
  // Repeats because a piece may itself stand for another. Text must name a piece, while a map
  // whose first key names none is the finished item.
  for (int depth = 0; item.IsText() || (item.IsMap() && !item.Members().empty()); ++depth) {
    std::string name = item.IsText() ? item.AsText() : item.Members().front().first;
    auto piece = pieces.find(name);
    if (piece == pieces.end()) {
      if (item.IsMap()) break;
      std::vector<std::string> names;
      for (const auto& known : pieces) names.push_back(known.first);
      item.Fail(fmt::format("unknown piece '{}'{}", name, DidYouMean(name, names)));
    }
    // A long chain of different pieces ends here too: the 21st step fails.
    if (depth == DeepestPiece) item.Fail(fmt::format("the piece '{}' uses itself", name));
    item = Applied(InLanguage(piece->second, language), name, item);
  }
  return item;
}

}  // namespace tools
