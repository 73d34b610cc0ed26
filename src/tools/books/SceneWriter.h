#pragma once

#include "tools/books/BookSource.h"
#include "tools/books/ValueWriter.h"

namespace tools {

// Turns the scenes of a book's source, in one language, into book data. See docs/content/books.md.
class SceneWriter {
 public:
  SceneWriter(const BookSource& source, BookMedia& media, const engine::Json& palette,
              const std::string& language)
      : _source(source),
        _media(media),
        _values(media, _names, palette, language),
        _language(language) {}

  formats::ArrayList Write(const engine::Json& scenes);
  ValueWriter& Values() { return _values; }

  // The kinds that the source spells out, each with a line on which it does.
  std::map<std::string, int> actionKinds, componentKinds;

 private:
  using Json = engine::Json;
  using Hashtable = formats::Hashtable;

  // Where something is written: its node or scene, and the list that takes its actions.
  struct Place {
    int id;
    formats::ArrayList actions;
    int depth = 0;
  };
  // What sets off a step, as relations that lack their exit, and the action that ends it.
  struct Step {
    std::vector<Hashtable> entries;
    Hashtable last = nullptr;
  };

  Hashtable WriteScene(const Json& item);
  Hashtable WriteNode(const Json& item, Place holder);
  void WriteContent(Hashtable table, const Json& source, Place place);
  void WriteLook(Hashtable table, const Json& node);
  void WriteText(Hashtable table, const Json& node, Place place);

  Step WriteStep(const Json& item, Place place);
  Step WriteLink(const Json& link, Place place);
  Step WriteAction(const Json& action, Place place);
  Hashtable AddAction(const std::string& type, const std::string& name, Place place);
  void Connect(Hashtable from, const std::string& exit, const Step& to, const Json& place);

  const BookSource& _source;
  BookMedia& _media;
  Names _names;
  ValueWriter _values;
  std::string _language;
};

}  // namespace tools
