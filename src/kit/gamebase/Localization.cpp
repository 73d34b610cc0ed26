#include "kit/gamebase/Localization.h"

#include <algorithm>
#include <cctype>

#include "kit/gamebase/Files.h"

namespace GameBase {

void Localization::SetLanguage(const std::string& language) {
  if (language.empty() || EqualsIgnoringCase(language, _language)) return;
  if (!Load(language)) return;
  _language = language;
  LanguageChanged(*this);
}

bool Localization::Load(const std::string& language) {
  Clear();
  std::optional<std::string> text = FileEx::OpenRead(Path);
  if (!text) return false;
  TextReader reader(std::move(*text));
  return Load(reader, language);
}

int Localization::LanguageIndex(const std::string& header, const std::string& language) {
  int index = 0;
  for (size_t start = 0;; ++index) {
    size_t end = header.find(Separator, start);
    if (EqualsIgnoringCase(header.substr(start, end - start), language)) return index;
    if (end == std::string::npos) return -1;
    start = end + 1;
  }
}

bool Localization::Load(TextReader& reader, const std::string& language) {
  if (reader.AtEnd()) return false;
  std::string header = reader.ReadLine();
  int index = header.empty() ? -1 : LanguageIndex(header, language);
  if (index < 0) return false;
  while (!reader.AtEnd()) {
    std::string line = reader.ReadLine();
    size_t start = line.find_first_not_of(" \t\v\f");
    if (start == std::string::npos || line[start] == '#') continue;
    std::string_view trimmed = std::string_view(line).substr(start);
    std::string id, text;
    if (!TryGetId(trimmed, id) || !TryGetText(trimmed, index, text)) continue;
    _items[ToLower(id)] = std::move(text);
  }
  return true;
}

bool Localization::TryGetId(std::string_view line, std::string& id) {
  size_t tab = line.find(Separator);
  id = tab == std::string_view::npos ? "" : std::string(line.substr(0, tab));
  return tab != std::string_view::npos;
}

bool Localization::TryGetText(std::string_view line, int index, std::string& text) {
  text.clear();
  size_t start = 0;
  for (int column = 0; column < index; ++column) {
    size_t tab = line.find(Separator, start);
    if (tab == std::string_view::npos) return false;
    start = tab + 1;
  }
  std::string_view field = line.substr(start, line.find(Separator, start) - start);
  for (size_t at = 0; at < field.size();) {
    if (field.substr(at).starts_with("<br>")) {
      text += '\n';
      at += 4;
    } else {
      text += field[at++];
    }
  }
  return true;
}

std::string Localization::Get(const std::string& id) const {
  if (id.empty()) return "";
  std::string text;
  return TryGetText(id, text) ? text : "{" + id + "}";
}

bool Localization::TryGetText(const std::string& id, std::string& text) const {
  auto found = _items.find(ToLower(id));
  if (found == _items.end()) return false;
  text = found->second;
  return true;
}

bool Localization::Contains(const std::string& id) const { return _items.contains(ToLower(id)); }

}  // namespace GameBase
