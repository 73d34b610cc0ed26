// Rows of the local analytics about the parental gate, the settings button and the rate prompts.
#pragma once

#include "analytics/AppTrackZolt.h"
#include "analytics/local/Senders.h"
#include "engine/pointers/PointerEvent.h"
#include "ui/screens/rate/RateScreens.h"

namespace Common::Analytics {

// Records every answer to the gate and every close, with where the gate was opened from.
class ParentGateAnalytics : public Component {
 public:
  // Empty until a caller has said.
  static inline std::string TypeShow;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPassed(bool passed);
  void OnClosed();

  Ref<VelmoCore::Analytics::ISender> _sender;

  ENGINE_COMPONENT(ParentGateAnalytics, Component);
};

}  // namespace Common::Analytics

namespace Game::Analytics {

// For the settings button, which a parent taps before the gate.
class SettingsButton : public Component {
 public:
  void TapOnButton();

 private:
  ENGINE_COMPONENT(SettingsButton, Component, Operations(TapOnButton));
};

// On a scrollable list of sub-games: records the first drag of its life, and no later one.
class MiniGameScrollAnalytics : public Component, public BeginDragHandler {
  void OnBeginDrag(PointerEvent& event) override;

  // The hub's tracker unless one is given.
  Ref<AppTrackZolt> _tracker;
  bool _isSent = false;

  ENGINE_COMPONENT(MiniGameScrollAnalytics, Component, Fields(_tracker));
};

// Beside a rate gate: records its answers, and the native rate prompt.
class RatePopupAnalytics : public Component {
 public:
  // Why the current rate prompt is shown.
  static inline std::string TypeShow;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPassed(bool passed);
  void OnClosed();
  void OnNativeRate();
  void SendRateEvent(const std::string& status);

  Ref<VelmoCore::UI::RateParentGateScreen> _screen;
  Ref<VelmoCore::Analytics::ISender> _sender;

  ENGINE_COMPONENT(RatePopupAnalytics, Component);
};

}  // namespace Game::Analytics
