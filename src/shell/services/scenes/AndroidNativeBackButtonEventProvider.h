// Turns the back key into a click of a button and an event, at most once in
// `ClickFilterInterval` seconds of game time, and never while a scene loads.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/Button.h"

class AndroidNativeBackButtonEventProvider : public Component {
 public:
  float ClickFilterInterval = 0.5f;
  Event<>& BackButtonClicked() { return _backButtonClicked; }

 private:
  void OnFrame() override;

  // May be absent; a button that cannot be pressed is left alone, but the event is still raised.
  Ref<Button> _buttonToTrigger;
  Event<> _backButtonClicked;
  // Game time of the last press that was relayed; long ago at first.
  double _lastClickTime = -1e9;

  ENGINE_COMPONENT(AndroidNativeBackButtonEventProvider, Component,
                   Fields(ClickFilterInterval, _buttonToTrigger, _backButtonClicked));
};
