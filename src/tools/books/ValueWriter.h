#pragma once

#include "formats/Value.h"
#include "tools/books/BookMedia.h"
#include "tools/books/Names.h"

namespace tools {

// Turns what a source passes through verbatim into book data, with its references, colours, vectors
// and directives resolved. `here` is the id of the node or scene in which it stands.
class ValueWriter {
 public:
  ValueWriter(BookMedia& media, const Names& names, const engine::Json& palette,
              std::string language)
      : _media(media), _names(names), _palette(palette), _language(std::move(language)) {}

  formats::Value Write(const engine::Json& value, int here, std::string_view key = {});
  // Adds the members of a map, but for some, to a table.
  void Merge(formats::Hashtable table, const engine::Json& map, int here,
             std::initializer_list<std::string_view> except = {});

  // "#rrggbb", "#rrggbbaa" or "$name".
  formats::Color32 ColorOf(const engine::Json& value) const;
  // The mesh table for a map's "picture", "size" and "flip".
  formats::Hashtable PictureMesh(const engine::Json& map);
  static formats::Hashtable MeshOf(const BookMedia::Drawn& picture, int cells = 1);
  // Each word's second u is its index.
  static formats::Hashtable MeshOf(const BookMedia::Set& text);

 private:
  formats::Value WriteList(const engine::Json& list, int here, std::string_view key);
  formats::Value WriteDirective(const std::string& name, const engine::Json& value, int here);

  BookMedia& _media;
  const Names& _names;
  const engine::Json& _palette;
  std::string _language;
};

}  // namespace tools
