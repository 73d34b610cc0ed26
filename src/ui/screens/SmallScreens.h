// Screens that are little more than their templates.
#pragma once

#include "ui/screens/BaseScreen.h"

namespace VelmoCore::UI {

// Closing this screen leaves the app running; it quits through `QuitApp`, which scene data can
// bind to a button.
class ExitScreen : public BaseScreen {
 public:
  void QuitApp() { Application::Quit(); }

 private:
  ENGINE_COMPONENT(ExitScreen, BaseScreen, Operations(QuitApp));
};

// Adds no behaviour, but gives a template's root the `BaseScreen` that `ScreenController` looks
// for.
class ConnectionAlertScreen : public BaseScreen {
  ENGINE_COMPONENT(ConnectionAlertScreen, BaseScreen);
};

class TermsScreen : public BaseScreen {
  ENGINE_COMPONENT(TermsScreen, BaseScreen);
};

class PrivacyPolicyScreen : public BaseScreen {
  ENGINE_COMPONENT(PrivacyPolicyScreen, BaseScreen);
};

}  // namespace VelmoCore::UI
