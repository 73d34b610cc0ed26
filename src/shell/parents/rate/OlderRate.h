// The rate popup, button and views of the older shell, which some scenes still carry. The popup's
// like button leads a parent through the gate to the store page and retires the rate star,
// whatever the gate's answer.
#pragma once

#include "engine/canvas/graphics/Text.h"
#include "ui/screens/BaseScreen.h"

namespace Game::Rate {

class RatePopup : public VelmoCore::UI::BaseScreen {
 public:
  // Nothing in the app raises these; a `RateButton` follows them.
  static inline Event<bool> OnLikeApp;
  static inline Event<> OnRateApp;

  // Opens the gate, and waits for its answer.
  void LikeApp();
  // The gate's answer; a passed gate opens the store page.
  void OpenStore(bool passed);
  // Stops waiting for the gate, which was closed.
  void Unsubscribe();

 private:
  ScreenInternalID parentalGateID;

  ENGINE_COMPONENT(RatePopup, BaseScreen, Fields(parentalGateID),
                   Operations(LikeApp, OpenStore, Unsubscribe));
};

// Hidden from the start; shown or hidden as `RatePopup` tells. Hidden is switched off, so it
// listens for as long as it exists, not only while enabled.
class RateButton : public Component {
 public:
  bool CanShowRateButton() const { return false; }

 private:
  void OnCreate() override;

  ENGINE_COMPONENT(RateButton, Component);
};

// A page of the older rate popup. One that asks for the rating says so in the parent's language.
class RateView : public Component {
 public:
  static constexpr std::string_view RequestTerm = "rate_question_rate_app_googleplay";

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

 private:
  void OnEnable() override;

  // Named by the scene; nothing reads it.
  std::string closeEvent;
  Ref<Text> requestText;
  bool isRateUsView = false;

  ENGINE_COMPONENT(RateView, Component, Fields(closeEvent, requestText, isRateUsView),
                   Operations(Show, Hide));
};

// Opens the rate popup of this platform.
class ShowRateButton : public Component {
 public:
  void OpenScreen();

 private:
  ScreenInternalID _iosRatePopup, _androidRatePopup;

  ENGINE_COMPONENT(ShowRateButton, Component, Fields(_iosRatePopup, _androidRatePopup),
                   Operations(OpenScreen));
};

}  // namespace Game::Rate
