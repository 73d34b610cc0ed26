#pragma once

#include "core/signals/Signals.h"
#include "engine/audio/AudioClip.h"
#include "ui/screens/ScreenConfiguration.h"

struct ActiveScreenCountIncrementedSignal : ASignal<> {};
struct ActiveScreenCountDecrementedSignal : ASignal<> {};
// Among the dressing game's click components.
struct PlayClickSoundSignal : ASignal<> {};
// Asks whoever plays the sound group of that name to stop all its voices.
struct StopSoundGroupSignal : ASignal<std::string> {};

namespace MenuSignals {

// Switches the object that swallows all touches on or off.
struct ToggleInputBlockerSignal : ASignal<bool> {};

}  // namespace MenuSignals

// Names the shell's popups, counts the open ones, and owns the click of menu buttons. The start
// scene holds one for the whole run.
//
//   Signals::Get<ShowScreenSignal>().Dispatch(UIController::Instance->connectionPopupID.ID());
class UIController : public Component {
 public:
  static inline Ref<UIController> Instance;

  // It counts shows and requests to hide, so a screen that closes in another way leaves it true.
  bool HasActiveScreens() const { return _activeScreensCount > 0; }
  void ResetScreenCount() { _activeScreensCount = 0; }

  // Silent without a controller or the shared sound player.
  static void PlayClickSound();

  void ShowProcessingScreen();
  void HideProcessingScreen();

  ScreenInternalID parentGateNumberID, parentGateNumberNonCloseID, ratePopupID, deletePopupID,
      connectionPopupID, diskSpaceAlertID, restorePasswordMessageID, exitPopupID;
  std::shared_ptr<AudioClip> clickSound;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnScreenShowed();
  void OnHideActiveScreen();

  int _activeScreensCount = 0;

  ENGINE_COMPONENT(UIController, Component,
                   Fields(parentGateNumberID, parentGateNumberNonCloseID, ratePopupID,
                          deletePopupID, connectionPopupID, diskSpaceAlertID,
                          restorePasswordMessageID, exitPopupID, clickSound),
                   Operations(ResetScreenCount, ShowProcessingScreen, HideProcessingScreen));
};
