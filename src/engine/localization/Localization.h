#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

struct Language {
  // "German" and "de".
  std::string_view name, code;
  bool isRightToLeft = false;
};

// The app's language, and the texts of terms in it. Terms come from every `*.terms.yaml` of the
// packs on this device:
//
//   settings_title: {en: Settings, de: Einstellungen}
//
// Wherever a language is asked for, its name or its code will do, in any case and with any region:
// "German", "de", "de_AT".
class Localization {
 public:
  // The one chosen last, also in an earlier run; else the device's; else English.
  static std::string CurrentLanguage();
  static std::string CurrentLanguageCode();
  static bool IsRightToLeft();
  // Ignores a language that is not on offer.
  static void SetLanguage(std::string_view language);
  // Raised after the language has become another.
  static Event<>& LanguageChanged();

  // English, Russian, German, Spanish, Italian, Portuguese, French, Dutch and Swedish; then Arabic,
  // Hebrew, Japanese and Korean, each if a term has a text in it.
  static std::vector<Language> Languages();
  // All that `Languages` may hold, whether a term has a text in it or not.
  static std::vector<Language> AllLanguages();
  static std::optional<Language> FindLanguage(std::string_view language);
  static bool HasLanguage(std::string_view language) { return FindLanguage(language).has_value(); }

  // In the current language unless another is given, and in English where that has no text.
  static std::optional<std::string> Find(std::string_view term, std::string_view language = {});
  // The same, but an unknown term is logged and stands for itself.
  static std::string Translate(std::string_view term, std::string_view language = {});
  // Translates, and puts the arguments in place of "{0}", "{1}" and so on.
  static std::string Format(std::string_view term, const std::vector<std::string>& arguments);
};

}  // namespace engine
