/*
 * Gathers the texts of the packs' `.terms.yaml` files into one map, by language code and then by
 * term. `ReadNewPacks` takes a pack's file once and hands the parsed data to `Add`; `Find` only
 * looks through what has been gathered by then.
 */
#include "engine/localization/TermTable.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"

namespace engine {

void TermTable::ReadNewPacks() {
  auto holdsTerms = [](std::string_view name) { return name.ends_with(".terms.yaml"); };
  for (const auto& pack : Assets::Packs()) {
    auto files = pack->entries.find(std::string(FileAsset::Kind));
    if (files == pack->entries.end() || std::ranges::none_of(files->second, holdsTerms)) continue;
    // A pack for which `FileOf` gives nothing is not marked as read, so a later call tries it
    // again.
    if (_readPackFiles.contains(pack->file) || !Assets::FileOf(*pack)) continue;
    _readPackFiles.insert(pack->file);

    for (const std::string& name : files->second | std::views::filter(holdsTerms)) {
      std::string key = fmt::format("{}/{}", pack->name, name);
      Guarded(key.c_str(), nullptr,
              [&] { Add(Json::ParseYaml(AsText(Assets::Load<FileAsset>(key)->bytes))); });
    }
  }
}

void TermTable::Add(const Json& terms) {
  for (const auto& [term, texts] : terms.Members()) {
    for (const auto& [code, text] : texts.Members()) {
      // A null leaves an earlier text in place; otherwise the last one read wins. `{title: {en:
      // 5}}` is kept as "5", under `en` and then `title`.
      if (!text.IsNull()) _byLanguage[code][term] = text.IsNumber() ? text.Dump() : text.AsText();
    }
  }
}

const std::string* TermTable::Find(std::string_view term, std::string_view code) const {
  auto texts = _byLanguage.find(code);
  if (texts == _byLanguage.end()) return nullptr;
  auto text = texts->second.find(term);
  return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace engine
