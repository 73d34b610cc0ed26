// The settings' switch for all of the app's sound.
#pragma once

#include "core/storage/Prefs.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/controls/Toggle.h"

namespace UI::Settings {

class SoundSetting : public Component {
 public:
  static constexpr std::string_view SoundOnKey = "is_sound_on";

  // A missing entry counts as on, so the first start has sound.
  static bool IsSoundOn() { return Prefs::Get(SoundOnKey, true); }
  static void Apply() { Audio::SetVolume(IsSoundOn() ? 1.f : 0.f); }

 private:
  void OnCreate() override {
    // Done even without a toggle, so the stored choice takes effect.
    Apply();
    if (_toggle) _toggle->ValueChanged.Add(this, &SoundSetting::SetSoundOn);
  }
  void OnEnable() override {
    // Silently, or showing the state would store it again through SetSoundOn.
    if (_toggle) _toggle->SetOnSilently(IsSoundOn());
  }
  void SetSoundOn(bool on) {
    // Stored first, since Apply reads the stored value.
    Prefs::Set(SoundOnKey, on);
    Prefs::Save();
    Apply();
  }

  Ref<Toggle> _toggle;

  ENGINE_COMPONENT(SoundSetting, Component, Fields(_toggle));
};

}  // namespace UI::Settings
