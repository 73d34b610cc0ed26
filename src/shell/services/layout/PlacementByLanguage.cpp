// Components that make room for the texts of some languages. Neither undoes its change.
#include "engine/Engine.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/localization/Localization.h"

// Places its object on the first frame and again at each language change while enabled. Entries
// are tried in order and the first match wins; with no match the object stays where it is.
class PositionTextFont : public Component {
  struct LanguagesForPositionChange {
    // May list several: "de, ru".
    std::string languageCode;
    Vec2 positionForThisLanguage;

    ENGINE_RECORD(LanguagesForPositionChange, Fields(languageCode, positionForThisLanguage));
  };

  void OnEnable() override { Localization::LanguageChanged().Add(this, &PositionTextFont::Apply); }
  void OnDisable() override { Localization::LanguageChanged().RemoveAllOf(this); }
  void OnFirstFrame() override { Apply(); }

  void Apply() {
    for (const auto& [codes, position] : languageParameters) {
      // A substring search, so the current code "ru" is found in "de, ru". An entry with empty
      // codes matches no real language.
      if (codes.find(Localization::CurrentLanguageCode()) != codes.npos) {
        return Object().SetLocalPosition({position, 0});
      }
    }
  }

  std::vector<LanguagesForPositionChange> languageParameters;

  ENGINE_COMPONENT(PositionTextFont, Component, Fields(languageParameters));
};

class TextLayoutElementResizer : public Component {
  void OnEnable() override {
    // An element set in the fields is kept; only an empty reference is filled from the object
    // itself.
    if (!_layoutElement) _layoutElement = GetComponent<LayoutElement>();
    Localization::LanguageChanged().Add(this, &TextLayoutElementResizer::Apply);
    Apply();
  }
  void OnDisable() override { Localization::LanguageChanged().RemoveAllOf(this); }

  void Apply() {
    // Here the current code is searched for `_languageCode`, so "de" also matches a longer code
    // such as "de-AT".
    if (Localization::CurrentLanguageCode().find(_languageCode) == std::string::npos) return;
    _layoutElement->SetPreferred(0, _layoutSize);
  }

  float _layoutSize = 150;
  Ref<LayoutElement> _layoutElement;
  std::string _languageCode = "de";

  ENGINE_COMPONENT(TextLayoutElementResizer, Component,
                   Fields(_layoutSize, _layoutElement, _languageCode));
};
