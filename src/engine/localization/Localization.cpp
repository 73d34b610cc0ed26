/*
 * Picks the app's language and looks up texts in it. The current language is worked out when first
 * needed and then kept in the shared state, together with the term table and the change event.
 * Format builds on Translate, and Translate on Find, which tries the wanted language and then
 * English. New packs are read before languages are listed or a term is looked up.
 */
#include "engine/localization/Localization.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/localization/TermTable.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

constexpr std::string_view ChoiceKey = "localization.language";

constexpr Language English{"English", "en"};
// Names and codes are views of string literals, so a copied Language stays valid after the state
// is reset.
constexpr Language AppLanguages[] = {English,           {"Russian", "ru"}, {"German", "de"},
                                     {"Spanish", "es"}, {"Italian", "it"}, {"Portuguese", "pt"},
                                     {"French", "fr"},  {"Dutch", "nl"},   {"Swedish", "sv"}};
constexpr Language FurtherLanguages[] = {
    {"Arabic", "ar", true}, {"Hebrew", "he", true}, {"Japanese", "ja"}, {"Korean", "ko"}};

struct State {
  std::optional<Language> current;
  TermTable terms;
  Event<> changed;
} state;

const FrameStep forget(Phase::Shutdown, [] { state = {}; });

const Language& Current() {
  if (!state.current) {
    // A device language such as "de_AT" becomes German. The English fallback is kept here but not
    // written to the store.
    std::string wanted = KeyValueStore::GetString(ChoiceKey, Device::Info().language);
    state.current = Localization::FindLanguage(wanted).value_or(English);
  }
  return *state.current;
}

}  // namespace

std::string Localization::CurrentLanguage() { return std::string(Current().name); }
std::string Localization::CurrentLanguageCode() { return std::string(Current().code); }
bool Localization::IsRightToLeft() { return Current().isRightToLeft; }
Event<>& Localization::LanguageChanged() { return state.changed; }

void Localization::SetLanguage(std::string_view language) {
  std::optional<Language> chosen = FindLanguage(language);
  if (!chosen) return;
  // This must be compared before the assignment below, since Current reads the same field.
  bool changes = chosen->code != Current().code;
  state.current = chosen;
  // Saved even when nothing changes, so a language that came from the device becomes a lasting
  // choice.
  KeyValueStore::SetString(ChoiceKey, std::string(chosen->code));
  // Raised last, so listeners that ask for texts already get the new language.
  if (changes) state.changed();
}

std::vector<Language> Localization::Languages() {
  state.terms.ReadNewPacks();
  std::vector<Language> languages(std::begin(AppLanguages), std::end(AppLanguages));
  std::ranges::copy_if(FurtherLanguages, std::back_inserter(languages),
                       [](const Language& each) { return state.terms.Uses(each.code); });
  return languages;
}

std::vector<Language> Localization::AllLanguages() {
  std::vector<Language> languages(std::begin(AppLanguages), std::end(AppLanguages));
  languages.insert(languages.end(), std::begin(FurtherLanguages), std::end(FurtherLanguages));
  return languages;
}

std::optional<Language> Localization::FindLanguage(std::string_view language) {
  // Keeps what comes before the first separator: "pt-BR" becomes "pt". Without a separator the
  // whole text is compared.
  language = language.substr(0, language.find_first_of("-_. "));
  for (const Language& each : Languages()) {
    if (EqualsIgnoringCase(language, each.name) || EqualsIgnoringCase(language, each.code)) {
      return each;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Localization::Find(std::string_view term, std::string_view language) {
  // A given language that is not on offer means English here, not the current language.
  Language wanted = language.empty() ? Current() : FindLanguage(language).value_or(English);
  state.terms.ReadNewPacks();
  for (std::string_view code : {wanted.code, English.code}) {
    if (const std::string* text = state.terms.Find(term, code)) return *text;
  }
  return std::nullopt;
}

std::string Localization::Translate(std::string_view term, std::string_view language) {
  // An empty term gives an empty text without a warning.
  if (term.empty()) return {};
  if (auto text = Find(term, language)) return *text;
  Log::Warning("There is no text for the term '{}'", term);
  return std::string(term);
}

// In one pass, so that an argument which holds "{1}" is shown as it is.
std::string Localization::Format(std::string_view term, const std::vector<std::string>& arguments) {
  std::string text = Translate(term);
  for (size_t open = 0; (open = text.find('{', open)) != text.npos;) {
    size_t close = text.find('}', open);
    // With no closing brace from here on, no later placeholder can be complete either.
    if (close == text.npos) break;
    auto index = ParseNumber<size_t>(std::string_view(text).substr(open + 1, close - open - 1));
    if (index && *index < arguments.size()) {
      text.replace(open, close + 1 - open, arguments[*index]);
      // Skips the inserted text. "{0} of {1}" with the arguments "{1}" and "5" gives "{1} of 5".
      open += arguments[*index].size();
    } else {
      // Anything but a valid index stays as written. Moving by one character still finds the
      // placeholder inside "{{0}".
      ++open;
    }
  }
  return text;
}

}  // namespace engine
