#pragma once

#include "core/connectivity/InternetChecker.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/SmallScreens.h"

namespace UI::ReadyToPlayPopup {

// The one screen of the first start: the privacy policy, the terms of use, and "Accept". Once it
// has been accepted it never shows again, in this run or any later one.
class ReadyToPlayScreen : public BaseScreen {
 public:
  static constexpr std::string_view AcceptedKey = "ReadyToPlayPopup";

  // Shows the screen on a first start; otherwise raises `_onCanNotShowScreen`.
  void TryShowScreen();
  void HandleAcceptButton();
  // Online in the browser, offline in the built-in copies.
  void OpenPrivacyPolicy() { StartRoutine(OpenUrlAsync(_privacyPolicyLink)); }
  void OpenTermsOfUse() { StartRoutine(OpenUrlAsync(_termsOfUseLink)); }

  // After "Accept", when the menu may go on to what comes after the first start.
  Event<> Accepted;
  Event<>& CanNotShowScreen() { return _onCanNotShowScreen; }

 private:
  void OnAwakened() override;
  Task<> OpenUrlAsync(std::string url);

  // Screens of their own, so that the back key closes the page and not the first start.
  Ref<VelmoCore::UI::PrivacyPolicyScreen> _privacyPolicyScreen;
  Ref<VelmoCore::UI::TermsScreen> _termsOfUseDialog;
  Event<> _onCanNotShowScreen;
  ScreenInternalID _screenID;
  std::string _privacyPolicyLink = "/privacy.html", _termsOfUseLink = "/terms.html";
  VelmoCore::Utils::InternetConnection::InternetChecker _internetChecker;

  ENGINE_COMPONENT(ReadyToPlayScreen, BaseScreen,
                   Fields(_privacyPolicyScreen, _termsOfUseDialog, _onCanNotShowScreen, Accepted,
                          _screenID, _privacyPolicyLink, _termsOfUseLink),
                   Operations(TryShowScreen, HandleAcceptButton, OpenPrivacyPolicy,
                              OpenTermsOfUse));
};

}  // namespace UI::ReadyToPlayPopup
