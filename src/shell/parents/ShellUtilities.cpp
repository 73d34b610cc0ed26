#include "shell/parents/ShellUtilities.h"

#include "engine/localization/Localization.h"

namespace {

std::string Words(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return c == '_' ? ' ' : static_cast<char>(std::tolower(c));
  });
  return std::string(Trim(text));
}

}  // namespace

std::string ErrorTerm::GetTerm(const std::string& text) const {
  if (text.empty() || _findText.empty()) return "";
  return Words(text).starts_with(Words(_findText)) ? _term.term : "";
}

std::string PopupsController::TranslateErrorKey(const std::string& text) const {
  Log::Info("translate error key! {}", text);
  for (const ErrorTerm& each : errorTerms) {
    if (std::string term = each.GetTerm(text); !term.empty()) return term;
  }
  return text;
}

std::string PopupsController::TranslateError(const std::string& text) const {
  Log::Info("translate error! {}", text);
  for (const ErrorTerm& each : errorTerms) {
    if (std::string term = each.GetTerm(text); !term.empty()) return Localization::Translate(term);
  }
  return text;
}
