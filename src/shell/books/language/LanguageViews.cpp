/*
 * Keeps the shelves' pictures and labels in step with the chosen language. The popup sets the code
 * in LocaleManager, whose event then reaches the flag, while the fairy-tale label asks
 * Localization instead.
 */
#include "shell/books/language/LanguageViews.h"

#include "core/app/UserPreferences.h"
#include "engine/localization/Localization.h"
#include "shell/books/language/LocaleManager.h"

namespace Vezododod::ZoltGame::Legacy {

void LanguageFlag::OnFirstFrame() {
  if (!LocaleManager::instance) return;
  // The event tells only of later changes, so the present language is shown by hand first.
  LanguageChange(LocaleManager::instance->LanguageCode());
  LocaleManager::instance->OnLanguageChange.Add(this, &LanguageFlag::LanguageChange);
}

void LanguageFlag::OnDestroy() {
  if (LocaleManager::instance) LocaleManager::instance->OnLanguageChange.RemoveAllOf(this);
}

void LanguageFlag::LanguageChange(const std::string& languageCode) {
  auto found = std::ranges::find(languages, languageCode, &Flag::code);
  // A code with no flag in the list leaves the last picture standing.
  if (found != languages.end() && img) img->SetSprite(found->spr);
}

// The bookcase's choice is the app's too, as the parents' one is, so that the two never disagree.
void LanguagePopup::SelectLanguage(const std::string& code) {
  if (!LocaleManager::instance) return;
  LocaleManager::instance->SetLanguageCode(code);
  VelmoCore::Utils::UserPrefs::UserPreferences::SetLanguage(code);
  // Reads the code back instead of using the argument, since an empty one makes LanguageCode fall
  // back to the app's language.
  std::string current = LocaleManager::instance->LanguageCode();
  for (const Row& row : languages) {
    if (row.img) row.img->SetActive(row.code == current);
  }
}

}  // namespace Vezododod::ZoltGame::Legacy

namespace Vezododod::ZoltGame {

void FairyTailLabelSwitcherByLocale::OnCreate() {
  // Checked once, at creation: a later change of language does not bring the label back or hide
  // it.
  std::string code = Localization::CurrentLanguageCode();
  Object().SetActive(std::ranges::count(_switchOffLocaleConditions, code) == 0);
}

}  // namespace Vezododod::ZoltGame
