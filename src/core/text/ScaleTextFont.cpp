#include "core/text/ScaleTextFont.h"

#include "engine/localization/Localization.h"

namespace VelmoCore::Utils::TextFix {

const LanguagesForScale* ScaleTextFont::EntryFor(const std::vector<LanguagesForScale>& table,
                                                 std::string_view code) {
  auto entry = std::ranges::find_if(
      table, [&](const LanguagesForScale& each) { return Contains(each.languageCode, code); });
  return entry == table.end() ? nullptr : &*entry;
}

void ScaleTextFont::ForceScaleFontSize() {
  if (!FindText()) return;
  if (!languagesForScale.empty()) {
    const LanguagesForScale* entry =
        EntryFor(languagesForScale, Localization::CurrentLanguageCode());
    text->SetFontSize(float(entry ? entry->fontScale : startFontSize));
    text->SetLineSpacing(entry ? entry->lineSpacing : startLineSpacing);
  }
  if (!Localization::IsRightToLeft()) return;
  std::string language = Localization::CurrentLanguage();
  if (language == lastLanguage) return text->SetText(lastText);
  lastLanguage = language;
  FixRTL(text->GetText());
  lastText = text->GetText();
}

void ScaleTextFont::FixRTL(const std::string& newText) {
  if (newText.empty()) return;
  std::string lines = ReplaceAll(newText, "\r", "");
  text->SetText(lines.substr(0, lines.find_last_not_of('\n') + 1));
}

void ScaleTextFont::AddDefaultLocales() {
  static constexpr std::pair<const char*, float> Enlarged[] = {
      {"ko", 1.35f}, {"he", 1.5f}, {"ar", 1.5f}, {"ja", 1.25f}};
  if (!FindText()) return;
  ReadStartValues();
  languagesForScale.clear();
  for (auto [code, factor] : Enlarged) {
    languagesForScale.push_back(
        {code, FixFontSize(static_cast<int>(float(startFontSize) * factor)), startLineSpacing});
  }
}

bool ScaleTextFont::FindText() {
  if (text) return true;
  text = GetComponent<TextBlock>();
  if (text) ReadStartValues();
  return static_cast<bool>(text);
}

void ScaleTextFont::ReadStartValues() {
  startFontSize = static_cast<int>(text->FontSize());
  startLineSpacing = text->LineSpacing();
}

}  // namespace VelmoCore::Utils::TextFix
