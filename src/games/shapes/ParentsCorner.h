// The grown-ups' corner of the shapes game: its settings and the choice of language.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/UserPreferences.h"
#include "core/storage/Prefs.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/Popups.h"
#include "games/shapes/Rating.h"

namespace Shapes {

// The grown-ups' settings behind the gate: the language, the privacy page, rating and writing to
// the maker.
class SettingsPopup : public PopupForm {
 public:
  // The one open last.
  static inline Ref<SettingsPopup> instance;

  // Languages opens over the settings, which stay below it.
  void OnLanguageButton() { Show("Languages"); }
  // Each of these leaves the settings once its page or letter is open.
  void OnPrivacyPolicyButton() {
    OpenPage(&Config::PrivacyPolicyUrl);
    Hide();
  }
  void OnRateButton() {
    Show("Rating");
    Hide();
  }
  void OnFeedbackButton() {
    WriteToTheMaker();
    Hide();
  }

  static void OpenPage(std::string Config::* page) {
    auto* config = GameBase::IoC::Resolve<Config>();
    if (!config) return Log::Info("No config reference");
    Links::Open(Config::AddressOf(config->*page));
  }
  static void WriteToTheMaker() {
    if (auto* config = GameBase::IoC::Resolve<Config>()) {
      Links::Open("mailto:" + config->SupportMail);
    }
  }

  // The language button shows the flag of the app's language: the last of the sprites whose name
  // holds that language's name. None of them leaves the picture as it is.
  void ChangeIcon() {
    if (!targetIcon) return;
    std::string language = Localization::CurrentLanguage();
    for (const std::shared_ptr<Sprite>& sprite : languagesSprite) {
      if (sprite && sprite->Name().find(language) != std::string::npos) {
        targetIcon->SetSprite(sprite);
      }
    }
  }

 private:
  void OnExpose() override {
    PopupForm::OnExpose();
    _ratingManager = GameBase::IoC::Resolve<RatingManager>();
    _config = GameBase::IoC::Resolve<Config>();
  }
  void OnDispose() override {
    _ratingManager = nullptr;
    _config = nullptr;
    PopupForm::OnDispose();
  }
  void OnActivate() override {
    instance = this;
    PopupForm::OnActivate();
    InvalidateState();
    ChangeIcon();
  }

  std::vector<std::shared_ptr<Sprite>> languagesSprite;
  Ref<canvas::Image> targetIcon;
  RatingManager* _ratingManager = nullptr;
  Config* _config = nullptr;

  ENGINE_COMPONENT(SettingsPopup, PopupForm, Fields(languagesSprite, targetIcon),
                   Operations(OnLanguageButton, OnPrivacyPolicyButton, OnRateButton,
                              OnFeedbackButton, ChangeIcon));
};

// The languages to choose from, the current one marked. Each button is named by its language's
// code.
class LanguagesPopup : public PopupForm {
 public:
  // Switches the whole app, and keeps the choice, as the parents' settings do; then closes.
  void OnButton(const std::string& code) {
    VelmoCore::Utils::UserPrefs::UserPreferences::SetLanguage(code);
    Redraw();
    if (SettingsPopup::instance) SettingsPopup::instance->ChangeIcon();
    Hide();
  }

 private:
  void OnExpose() override {
    PopupForm::OnExpose();
    _userPreferences = GameBase::IoC::Resolve<Prefs::Data>();
  }
  void OnDispose() override {
    _userPreferences = nullptr;
    PopupForm::OnDispose();
  }
  void OnActivate() override {
    PopupForm::OnActivate();
    Redraw();
  }
  void Redraw() {
    std::string current = Localization::CurrentLanguageCode();
    for (const Ref<canvas::Image>& image : _ButtonImages) {
      if (image) image->SetColor(image->Object().Name() == current ? mSelectionColor : _color);
    }
  }

  std::vector<Ref<canvas::Image>> _ButtonImages;
  Color mSelectionColor = Color(0, 1, 1, 1), _color = Color(1, 1, 1, 1);
  Prefs::Data* _userPreferences = nullptr;

  ENGINE_COMPONENT(LanguagesPopup, PopupForm, Fields(_ButtonImages, mSelectionColor, _color),
                   Operations(OnButton));
};

}  // namespace Shapes
