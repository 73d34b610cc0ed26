/*
 * Runs the language buttons and the objects that depend on the language. A tap finds its entry in
 * the list, passes the language's code to the books' locale and the user preferences, and then
 * repaints every button. Both components judge what is current by comparing codes with
 * Localization, so neither keeps a selection of its own. LanguageContent follows the change event
 * instead of taps, and only while it is enabled.
 */
#include "shell/parents/LanguageChanger.h"

#include "shell/books/language/LocaleManager.h"

#include "core/app/UserPreferences.h"
#include "engine/localization/Localization.h"

namespace Common::UI::LanguageChooser {

using VelmoCore::Utils::UserPrefs::UserPreferences;

std::string LanguageChanger::CodeOf(LanguageCode language) {
  std::optional<Language> found = Localization::FindLanguage(EnumName(language));
  // A language that Localization does not know counts as English, both when it is chosen and when
  // it is compared with the current one.
  return found ? std::string(found->code) : "en";
}

bool LanguageChanger::IsCurrentLanguageSelected(LanguageCode language) {
  return Localization::CurrentLanguageCode() == CodeOf(language);
}

void LanguageChanger::OnCreate() {
  for (const LanguageParameter& parameter : _languageParameters) {
    if (!parameter.LanguageButton()) continue;
    LanguageCode language = parameter.LanguageTypeCode();
    // Captures the language and not the entry, and looks the entry up at the tap, so no reference
    // into the list has to stay valid. If two entries share a language, the first one is used.
    parameter.LanguageButton()->Clicked.Add(this, [this, language] {
      for (const LanguageParameter& each : _languageParameters) {
        if (each.LanguageTypeCode() == language) return ChangeLanguage(each);
      }
    });
  }
}

void LanguageChanger::OnDestroy() {
  for (const LanguageParameter& parameter : _languageParameters) {
    // The buttons may outlive this component, and their handlers capture `this`.
    if (parameter.LanguageButton()) parameter.LanguageButton()->Clicked.RemoveAllOf(this);
  }
}

void LanguageChanger::ActivateSelectedLanguage() {
  for (const LanguageParameter& parameter : _languageParameters) {
    SetLanguageName(parameter);
    if (IsCurrentLanguageSelected(parameter.LanguageTypeCode())) {
      SwitchLanguageObjectsColor(parameter, _selectedColor, _selectedTextColor);
    } else {
      SwitchLanguageObjectsColor(parameter, _deSelectedColor, _deSelectedTextColor);
    }
  }
}

void LanguageChanger::SwitchLanguageObjectsColor(const LanguageParameter& parameter,
                                                 Color outlineColor, Color textColor) {
  if (parameter.LanguageImage()) parameter.LanguageImage()->SetColor(outlineColor);
  if (parameter.LanguageText()) parameter.LanguageText()->SetColor(textColor);
}

void LanguageChanger::ChangeLanguage(const LanguageParameter& parameter) {
  // A tap on the current language ends here, with nothing stored and nothing repainted.
  if (IsCurrentLanguageSelected(parameter.LanguageTypeCode())) return;
  SetCurrentAppLanguage(parameter.LanguageTypeCode());
  // Must follow the switch, since the highlight is read from the current code.
  ActivateSelectedLanguage();
}

// The locale is handed over as a code, such as "de", which is what its readers compare: first to
// the books' locale, then to the app.
void LanguageChanger::SetCurrentAppLanguage(LanguageCode language) {
  using Vezododod::ZoltGame::Legacy::LocaleManager;
  // The books' locale may not exist at this moment; the app still gets its language.
  if (LocaleManager::instance) LocaleManager::instance->SetLanguageCode(CodeOf(language));
  UserPreferences::SetLanguage(CodeOf(language));
}

void LanguageChanger::SetLanguageName(const LanguageParameter& parameter) {
  if (!parameter.LanguageText()) return;
  // Translates with the entry's own code, so the label does not depend on the current language.
  parameter.LanguageText()->SetText(
      Localization::Translate(parameter.LanguageTerm().term, CodeOf(parameter.LanguageTypeCode())));
}

}  // namespace Common::UI::LanguageChooser

namespace Common::UI::LanguageChooser {

void LanguageContent::OnEnable() {
  Localization::LanguageChanged().Add(this, &LanguageContent::ChangeLanguage);
  // A change made while this was disabled was not heard, so the objects are brought up to date at
  // once.
  ChangeLanguage();
}

void LanguageContent::OnDisable() { Localization::LanguageChanged().RemoveAllOf(this); }

void LanguageContent::ChangeLanguage() {
  for (const LanguageSettingConfiguration& each : _languageSettings) {
    // If no entry matches the current language, all the objects end up hidden.
    if (each.OutlineImage()) {
      each.OutlineImage()->SetActive(
          LanguageChanger::IsCurrentLanguageSelected(each.CurrentLanguage()));
    }
  }
}

}  // namespace Common::UI::LanguageChooser
