#include "core/text/LocalizeLabelFont.h"

#include "engine/localization/Localization.h"

namespace VelmoCore::Utils::TextFix {

void LocalizeLabelFont::CustomLocalization() {
  if (!text) return;
  if (defaultFont) text->SetFont(defaultFont);
  if (defaultSize != 0) text->SetFontSize(static_cast<float>(defaultSize));
  std::string language = Localization::CurrentLanguageCode();
  auto found = std::ranges::find(langTexts, language, &LangText::code);
  if (found == langTexts.end()) return;
  if (found->font) text->SetFont(found->font);
  if (found->size != 0) text->SetFontSize(static_cast<float>(found->size));
}

void LocalizeLabelFont::OnCreate() {
  Localization::LanguageChanged().Add(this, &LocalizeLabelFont::CustomLocalization);
}

void LocalizeLabelFont::OnDestroy() { Localization::LanguageChanged().RemoveAllOf(this); }

}  // namespace VelmoCore::Utils::TextFix
