// A table of texts read from one tab-separated source: a header of language codes, then a line per
// text id with its text in each language. Only the current language's texts are held.
//
//   id     en      ru
//   Title  Hello   Privet
//
// Lines that begin with "#" are comments; "<br>" in a text is a line break. Ids are found whatever
// their letter case.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "kit/gamebase/Blocks.h"
#include "kit/gamebase/DistinctEvent.h"

namespace GameBase {

class Localization : public Owner {
 public:
  static constexpr char Separator = '\t';

  // As `FileEx::OpenRead` finds it.
  std::string Path;

  const std::string& Language() const { return _language; }
  // Loads the language and raises `LanguageChanged`; a language that does not load changes nothing.
  void SetLanguage(const std::string& language);

  // Empties the table first; false when the source or the language's column is missing.
  bool Load(const std::string& language);
  bool Load(TextReader& reader, const std::string& language);

  // The id in braces when the table lacks it; empty for an empty id.
  std::string Get(const std::string& id) const;
  bool TryGetText(const std::string& id, std::string& text) const;
  bool Contains(const std::string& id) const;
  int Count() const { return static_cast<int>(_items.size()); }
  void Clear() { _items.clear(); }

  static bool TryGetId(std::string_view line, std::string& id);
  // Column `index`, counting the id's as 0.
  static bool TryGetText(std::string_view line, int index, std::string& text);

  DistinctEvent<Localization&> LanguageChanged;

 private:
  static int LanguageIndex(const std::string& header, const std::string& language);

  std::string _language;
  std::unordered_map<std::string, std::string> _items;
};

}  // namespace GameBase
