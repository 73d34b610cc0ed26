/*
 * Holds the shelves' language code, taking the app's at the first read, and tells listeners when a
 * different one is set.
 */
#include "shell/books/language/LocaleManager.h"

#include "engine/localization/Localization.h"

namespace Vezododod::ZoltGame::Legacy {

std::string LocaleManager::LanguageCode() {
  if (_currentLanguageCode.empty()) _currentLanguageCode = Localization::CurrentLanguageCode();
  return _currentLanguageCode;
}

void LocaleManager::SetLanguageCode(const std::string& code) {
  // While no code is held yet, even the app's own language is announced.
  if (!_currentLanguageCode.empty() && _currentLanguageCode == code) return;
  _currentLanguageCode = code;
  OnLanguageChange(code);
}

}  // namespace Vezododod::ZoltGame::Legacy
