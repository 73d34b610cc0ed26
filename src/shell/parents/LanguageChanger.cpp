#include "shell/parents/LanguageChanger.h"

#include "shell/books/language/LocaleManager.h"

#include "core/app/UserPreferences.h"
#include "engine/localization/Localization.h"

namespace Common::UI::LanguageChooser {

using VelmoCore::Utils::UserPrefs::UserPreferences;

std::string LanguageChanger::CodeOf(LanguageCode language) {
  std::optional<Language> found = Localization::FindLanguage(EnumName(language));
  return found ? std::string(found->code) : "en";
}

bool LanguageChanger::IsCurrentLanguageSelected(LanguageCode language) {
  return Localization::CurrentLanguageCode() == CodeOf(language);
}

void LanguageChanger::OnCreate() {
  for (const LanguageParameter& parameter : _languageParameters) {
    if (!parameter._languageButton) continue;
    LanguageCode language = parameter._languageCode;
    parameter._languageButton->Clicked.Add(this, [this, language] {
      for (const LanguageParameter& each : _languageParameters) {
        if (each._languageCode == language) return ChangeLanguage(each);
      }
    });
  }
}

void LanguageChanger::OnDestroy() {
  for (const LanguageParameter& parameter : _languageParameters) {
    if (parameter._languageButton) parameter._languageButton->Clicked.RemoveAllOf(this);
  }
}

void LanguageChanger::ActivateSelectedLanguage() {
  for (const LanguageParameter& parameter : _languageParameters) {
    SetLanguageName(parameter);
    bool selected = IsCurrentLanguageSelected(parameter._languageCode);
    if (parameter._languageImage) {
      parameter._languageImage->SetColor(selected ? _selectedColor : _deSelectedColor);
    }
    if (parameter._languageText) {
      parameter._languageText->SetColor(selected ? _selectedTextColor : _deSelectedTextColor);
    }
  }
}

void LanguageChanger::ChangeLanguage(const LanguageParameter& parameter) {
  if (IsCurrentLanguageSelected(parameter._languageCode)) return;
  SetCurrentAppLanguage(parameter._languageCode);
  ActivateSelectedLanguage();
}

// The locale is handed over as a code, such as "de", which is what its readers compare: first to
// the books' locale, then to the app.
void LanguageChanger::SetCurrentAppLanguage(LanguageCode language) {
  using Vezododod::ZoltGame::Legacy::LocaleManager;
  if (LocaleManager::instance) LocaleManager::instance->SetLanguageCode(CodeOf(language));
  UserPreferences::SetLanguage(CodeOf(language));
}

void LanguageChanger::SetLanguageName(const LanguageParameter& parameter) {
  if (!parameter._languageText) return;
  parameter._languageText->SetText(
      Localization::Translate(parameter._languageTerm.term, CodeOf(parameter._languageCode)));
}

}  // namespace Common::UI::LanguageChooser

namespace Common::UI::LanguageChooser {

void LanguageContent::OnEnable() {
  Localization::LanguageChanged().Add(this, &LanguageContent::ChangeLanguage);
  ChangeLanguage();
}

void LanguageContent::OnDisable() { Localization::LanguageChanged().RemoveAllOf(this); }

void LanguageContent::ChangeLanguage() {
  for (const LanguageSettingConfiguration& each : _languageSettings) {
    if (each._currentImage) {
      each._currentImage->SetActive(
          LanguageChanger::IsCurrentLanguageSelected(each._currentLanguage));
    }
  }
}

}  // namespace Common::UI::LanguageChooser
