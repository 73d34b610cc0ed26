#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/localization/LocalizedString.h"
#include "ui/widgets/LanguageCode.h"

namespace Common::UI::LanguageChooser {

// One language's button: its name written in that language, and the current one highlighted.
class LanguageParameter {
 public:
  LanguageCode LanguageTypeCode() const { return _languageCode; }
  const LocalizedString& LanguageTerm() const { return _languageTerm; }
  const Ref<Button>& LanguageButton() const { return _languageButton; }
  // The outline or fill that shows the selection.
  const Ref<UiImage>& LanguageImage() const { return _languageImage; }
  const Ref<Text>& LanguageText() const { return _languageText; }

 private:
  LanguageCode _languageCode = LanguageCode::English;
  LocalizedString _languageTerm;
  Ref<Button> _languageButton;
  Ref<UiImage> _languageImage;
  Ref<Text> _languageText;

  ENGINE_RECORD(LanguageParameter, Fields(_languageCode, _languageTerm, _languageButton,
                                          _languageImage, _languageText));
};

// The parents' language buttons, on a page of the settings. A tap on another language switches
// the whole app to it.
class LanguageChanger : public Component {
 public:
  void ActivateSelectedLanguage();
  void ChangeLanguage(const LanguageParameter& parameter);

  // "de" for German.
  static std::string CodeOf(LanguageCode language);
  static bool IsCurrentLanguageSelected(LanguageCode language);

 private:
  void OnCreate() override;
  void OnEnable() override { ActivateSelectedLanguage(); }
  void OnDestroy() override;
  void SetCurrentAppLanguage(LanguageCode language);
  void SetLanguageName(const LanguageParameter& parameter);
  void SwitchLanguageObjectsColor(const LanguageParameter& parameter, Color outlineColor,
                                  Color textColor);

  std::vector<LanguageParameter> _languageParameters;
  // The highlighted button's label takes its own colour, so that it stays legible on the fill.
  Color _selectedColor, _selectedTextColor{1, 1, 1, 1}, _deSelectedColor, _deSelectedTextColor;

  ENGINE_COMPONENT(LanguageChanger, Component,
                   Fields(_languageParameters, _selectedColor, _selectedTextColor, _deSelectedColor,
                          _deSelectedTextColor),
                   Operations(ActivateSelectedLanguage));
};

}  // namespace Common::UI::LanguageChooser

namespace Common::UI::LanguageChooser {

class LanguageSettingConfiguration {
 public:
  LanguageCode CurrentLanguage() const { return _currentLanguage; }
  // The object made for that language.
  const Ref<SceneObject>& OutlineImage() const { return _currentImage; }

 private:
  LanguageCode _currentLanguage = LanguageCode::English;
  Ref<SceneObject> _currentImage;

  ENGINE_RECORD(LanguageSettingConfiguration, Fields(_currentLanguage, _currentImage));
};

// Shows, of a set of objects, the one made for the current language, such as a picture with
// words in it.
class LanguageContent : public Component {
 public:
  void ChangeLanguage();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<LanguageSettingConfiguration> _languageSettings;

  ENGINE_COMPONENT(LanguageContent, Component, Fields(_languageSettings),
                   Operations(ChangeLanguage));
};

}  // namespace Common::UI::LanguageChooser
