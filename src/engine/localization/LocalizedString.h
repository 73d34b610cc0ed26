#pragma once

#include "engine/describe/Describe.h"
#include "engine/localization/Localization.h"

namespace engine {

// A field that names a term. Data writes just the term.
struct LocalizedString {
  std::string term;

  std::string Translate(std::string_view language = {}) const {
    return Localization::Translate(term, language);
  }
  bool operator==(const LocalizedString&) const = default;
};

template <>
struct Codec<LocalizedString> : PlainCodec<LocalizedString> {
  static void Read(LocalizedString& value, const Json& data, DataReader& reader) {
    Codec<std::string>::Read(value.term, data, reader);
  }
  static Json Write(const LocalizedString& value) { return value.term; }
};

}  // namespace engine
