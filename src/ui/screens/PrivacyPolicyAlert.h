// Asks for consent through the screen controller. `PrivacyPolicyWindow` does the same by itself,
// and remembers the answer apart from this one.
#pragma once

#include "ui/screens/BaseScreen.h"
#include "ui/screens/WebPages.h"

namespace VelmoCore::UI {

class PrivacyPolicyAlertPrefs {
 public:
  static bool IsPolicyAccepted();
  // Saves at once.
  static void SetIsPolicyAccepted(bool accepted);
};

// Opens the alert whenever its scene starts, until the policy has been accepted.
class PrivacyPolicyAlertProxy : public Component {
  void OnFirstFrame() override;

  ScreenInternalID _privacyPolicyAlertScreen;

  ENGINE_COMPONENT(PrivacyPolicyAlertProxy, Component, Fields(_privacyPolicyAlertScreen));
};

class PrivacyPolicyAlertScreen : public BaseScreen {
 public:
  // In the browser or, without a connection, in a screen.
  void OpenTermOfUse() { Open(_termsUrl, _termsScreen.ID()); }
  void OpenPrivacyOfPolicy() { Open(_privacyUrl, _privacyScreen.ID()); }
  // Does not close the screen.
  void AcceptPrivacy() { PrivacyPolicyAlertPrefs::SetIsPolicyAccepted(true); }

 private:
  void Open(const std::string& url, int offlineScreen);

  std::string _termsUrl = WebPages::Terms, _privacyUrl = WebPages::Privacy;
  ScreenInternalID _termsScreen, _privacyScreen;

  ENGINE_COMPONENT(PrivacyPolicyAlertScreen, BaseScreen,
                   Fields(_termsUrl, _privacyUrl, _termsScreen, _privacyScreen),
                   Operations(OpenTermOfUse, OpenPrivacyOfPolicy, AcceptPrivacy));
};

}  // namespace VelmoCore::UI
