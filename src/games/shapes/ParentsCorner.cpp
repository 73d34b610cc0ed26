#include "core/app/UserPreferences.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/Popups.h"

namespace Shapes {

// The grown-ups' settings behind the gate: the language, the privacy page, rating and writing to
// the maker.
class SettingsPopup : public Component {
 public:
  void OpenLanguages() {
    if (PopupsContainer::Instance) PopupsContainer::Instance->Show("Languages");
  }
  void OpenPrivacy() { OpenPage(&Config::PrivacyPolicyUrl); }
  void OpenRate() { OpenPage(&Config::AndroidStoreUrl); }
  void OpenFeedback() {
    if (auto* config = GameBase::IoC::Resolve<Config>()) {
      Links::Open("mailto:" + config->SupportMail);
    }
  }
  // Switches the whole app, and keeps the choice, as the parents' settings do.
  void ChooseLanguage(const std::string& code) {
    VelmoCore::Utils::UserPrefs::UserPreferences::SetLanguage(code);
  }

 private:
  static void OpenPage(std::string Config::* page) {
    if (auto* config = GameBase::IoC::Resolve<Config>()) {
      Links::Open(Config::AddressOf(config->*page));
    }
  }

  ENGINE_COMPONENT(SettingsPopup, Component,
                   Operations(OpenLanguages, OpenPrivacy, OpenRate, OpenFeedback, ChooseLanguage));
};

// Switches one of the game's two mixers between its own level and silence.
class VolumeToggle : public Component {
 public:
  void Toggle() {
    _on = !_on;
    Apply();
  }

 private:
  void OnCreate() override { Apply(); }
  void Apply() {
    if (_mixer) _mixer->SetParameter("Volume", _on ? _onDecibels : AudioMixer::SilentDecibels);
    if (_offMark) _offMark->SetActive(!_on);
  }

  std::shared_ptr<AudioMixer> _mixer;
  float _onDecibels = 0;
  Ref<SceneObject> _offMark;
  bool _on = true;

  ENGINE_COMPONENT(VolumeToggle, Component, Fields(_mixer, _onDecibels, _offMark),
                   Operations(Toggle));
};

}  // namespace Shapes
