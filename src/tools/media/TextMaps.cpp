/*
 * Walks a parsed YAML tree down to the maps that hold an "en" key and checks their keys against
 * the app's languages. ReadSourceYaml parses a file and runs that check inside InSource, so a
 * failure of either step comes out as a SourceError that names the file.
 */
#include "tools/media/TextMaps.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"
#include "engine/localization/Localization.h"
#include "tools/media/SourceError.h"

namespace tools {

using engine::Json;

// Such as "pt-br".
constexpr size_t LongestCode = 5;

void CheckTextMaps(const Json& value) {
  if (value.IsList()) {
    for (const Json& item : value.Items()) CheckTextMaps(item);
  }
  if (!value.IsMap()) return;
  // Without "en" a map is plain structure, and text maps may lie deeper in it.
  if (!value.Find("en")) {
    for (const auto& [key, member] : value.Members()) CheckTextMaps(member);
    return;
  }
  std::vector<std::string> codes;
  for (const engine::Language& language : engine::Localization::AllLanguages()) {
    codes.emplace_back(language.code);
  }
  for (const auto& [key, text] : value.Members()) {
    const Json& place = text.Line() ? text : value;
    if (std::ranges::find(codes, key) == codes.end()) {
      // A short key of letters, such as "dee", gets a spelling hint; "kleiner Dino", with 12
      // characters and a space, gets the advice about commas.
      bool looksLikeCode =
          key.size() <= LongestCode &&
          std::ranges::all_of(key, [](unsigned char c) { return std::isalpha(c); });
      place.Fail(fmt::format("'{}' is no language{}", key,
                             looksLikeCode ? engine::DidYouMean(key, codes)
                                           : ": a text that holds a comma wants quotes"));
    }
    if (!text.IsText()) {
      place.Fail(
          fmt::format("the '{}' text is not a string: quote it or write it as a block", key));
    }
  }
}

Json ReadSourceYaml(const engine::Path& file) {
  return InSource(file, 1, [&] {
    Json data = Json::ParseYaml(engine::ReadTextFile(file));
    CheckTextMaps(data);
    return data;
  });
}

}  // namespace tools
