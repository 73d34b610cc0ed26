#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/screens/BaseScreen.h"

namespace Vezododod::DeepLink {

// Recognises the link that asks for the welcome again, at start and while the app runs.
class ProcessDeepLink : public Component {
 public:
  static constexpr std::string_view WelcomeLink = "zadudurevuvu://rizidizoviror";

  void OnDeepLinkActivated(const std::string& url);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::string _url{WelcomeLink};

  ENGINE_COMPONENT(ProcessDeepLink, Component, Fields(_url), Operations(OnDeepLinkActivated));
};

}  // namespace Vezododod::DeepLink

namespace Common {

// Greets a child who comes from the older app: one page, and a second that invites a parent who
// had an account there to sign in here too.
class WelcomeBanner : public BaseScreen {
 public:
  void ShowBanner();
  void NextScreen();
  void SwipeFirstScreen();
  void SwipeSecondScreen();
  void DoneWatching();

  Event<> OnDoneWatching;

  static bool IsOldSignedUser();

 private:
  void ActivateToShow();
  void ActivateScreenFirst(bool state);
  void ActivateScreenSecond(bool state);

  Ref<SceneObject> _firstScreen, _secondScreen, _dotsObjects;
  Ref<SceneObject> _nextButton, _doneButton;
  Ref<SceneObject> _firstDotItem, _secondDotItem;
  ScreenInternalID _screenID;

  ENGINE_COMPONENT(WelcomeBanner, BaseScreen,
                   Fields(_firstScreen, _secondScreen, _dotsObjects, _nextButton, _doneButton,
                          _firstDotItem, _secondDotItem, _screenID, OnDoneWatching),
                   Operations(ShowBanner, NextScreen, SwipeFirstScreen, SwipeSecondScreen,
                              DoneWatching));
};

}  // namespace Common
