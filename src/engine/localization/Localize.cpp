/*
 * Keeps the text beside it in step with a term, its arguments and the language; the setters,
 * enabling and a language change all lead to Apply.
 */
#include "engine/localization/Localize.h"

#include "engine/localization/Localization.h"
#include "engine/text/ITextSource.h"

namespace engine {

void Localize::SetTerm(std::string term) {
  _term = std::move(term);
  Apply();
}

void Localize::SetArguments(std::vector<std::string> arguments) {
  _arguments = std::move(arguments);
  Apply();
}

void Localize::CheckData() {
  if (!GetComponent<ITextSource>()) throw std::runtime_error("Localize needs a text beside it");
}

void Localize::OnEnable() {
  Localization::LanguageChanged().Add(this, &Localize::Apply);
  // The language may have changed while this was disabled and not listening.
  Apply();
}

void Localize::OnDisable() { Localization::LanguageChanged().Remove(this, &Localize::Apply); }

void Localize::Apply() {
  if (!_term.empty()) GetComponent<ITextSource>()->SetText(Localization::Format(_term, _arguments));
}

}  // namespace engine
