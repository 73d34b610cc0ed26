// When this app asks parents for a rating: a popup behind the gate at most once a session, when
// enough sessions and games have passed, and the star on the menu.
#pragma once

#include "ui/screens/rate/RateScreens.h"
#include "ui/screens/rate/RateUs.h"

namespace Game::Rate {

class RateConfigurationZolt : public VelmoCore::UI::Rate::RateConfiguration {
 public:
  int InSettingNativeRateShowSession() const { return _inSettingNativeRateShowSession; }

 private:
  int _inSettingNativeRateShowSession = 3;

  ENGINE_TYPE(RateConfigurationZolt, RateConfiguration, Fields(_inSettingNativeRateShowSession));
};

// On the same store as `RatePrefs`.
class RatePrefsZolt : public VelmoCore::UI::Rate::RatePrefs {
 public:
  static constexpr Entry<bool> IsInSettingsRateShown{"is_in_settings_rate_shown"};
  // True only once the first popup has been shown to a user who came from the older app.
  static bool IsUniqueCase();
};

// Asks whether the rate popup is due.
struct RateShowSceneSignals : ASignal<> {};
// Declared for scenes; nothing raises it.
struct ShowRateStarSignal : ASignal<> {};

class RateUsZolt : public VelmoCore::UI::Rate::RateUs {
 public:
  static constexpr std::string_view ConfigurationName = "RateConfigurationZolt";
  // Asks from the settings menu.
  static inline bool IsRateFromSettings = false;

  bool CanShowRateStarButton() override;
  void CheckRateShowQueue() override;

 protected:
  std::shared_ptr<VelmoCore::UI::Rate::IRateConfiguration> LoadRateConfiguration() override;
  bool CanShowRatePopUp() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Whether a popup is due, and notes which one it is.
  bool IsConditionReached();

  std::shared_ptr<RateConfigurationZolt> _rateConfigurationZolt;

  ENGINE_COMPONENT(RateUsZolt, RateUs);
};

// Asks for the check a moment after its scene has started.
class RateShowSceneProxy : public Component {
 public:
  void KillTween() { _delay.Kill(); }

 private:
  void OnFirstFrame() override;

  Tween _delay;

  ENGINE_COMPONENT(RateShowSceneProxy, Component, Operations(KillTween));
};

class FromStarRateScreenZolt : public VelmoCore::UI::FromStarRateScreen {
 protected:
  void OnShow() override;

 private:
  ENGINE_COMPONENT(FromStarRateScreenZolt, FromStarRateScreen);
};

class RateParentGateScreenZolt : public VelmoCore::UI::RateParentGateScreen {
 protected:
  void OnAwakened() override;
  void AppRated() override;

 private:
  Ref<SceneObject> _titleAndroid, _titleIOS;

  ENGINE_COMPONENT(RateParentGateScreenZolt, RateParentGateScreen,
                   Fields(_titleAndroid, _titleIOS));
};

}  // namespace Game::Rate
