// What buttons in scene data use to open and close popups.
#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/screens/BaseScreen.h"

namespace VelmoCore::UI {

class ShowScreenSignalProxy : public Component {
 public:
  void OpenScreen() { Signals::Get<ShowScreenSignal>().Dispatch(_screenID.ID()); }

 private:
  ScreenInternalID _screenID;

  ENGINE_COMPONENT(ShowScreenSignalProxy, Component, Fields(_screenID), Operations(OpenScreen));
};

class HideAllScreensProxy : public Component {
 public:
  void HideAllScreens() { Signals::Get<HideAllScreensSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(HideAllScreensProxy, Component, Operations(HideAllScreens));
};

// Makes its buttons close the top screen. A tap locks them all until their screen is shown again,
// so that a double tap does not close the screen below too.
class CloseActiveScreen : public Component {
 public:
  virtual void LockButtons() { SetButtonsInteractable(false); }
  virtual void SetButtonsInteractable(bool interactable);
  virtual void Close() { Signals::Get<HideActiveScreenSignal>().Dispatch(); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Unlock(); }

  std::vector<Ref<Button>> _buttons;

 private:
  void Unlock() { SetButtonsInteractable(true); }

  ENGINE_COMPONENT(CloseActiveScreen, Component, Fields(_buttons),
                   Operations(LockButtons, SetButtonsInteractable, Close));
};

}  // namespace VelmoCore::UI
