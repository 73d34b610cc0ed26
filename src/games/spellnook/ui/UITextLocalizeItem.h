// A text and the term that fills it, for a component that fills several texts at once.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/localization/LocalizedString.h"

namespace Spellnook::UI {

struct UITextLocalizeItem {
  const Ref<::Text>& Text() const { return _text; }
  // The term's key.
  const std::string& LocalizationTerm() const { return _localizationTerm.term; }

 private:
  Ref<::Text> _text;
  LocalizedString _localizationTerm;

 public:
  ENGINE_RECORD(UITextLocalizeItem, Fields(_text, _localizationTerm));
};

}  // namespace Spellnook::UI
