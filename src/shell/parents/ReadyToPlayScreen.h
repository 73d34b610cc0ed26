#pragma once

#include "ui/screens/BaseScreen.h"
#include "ui/screens/SmallScreens.h"

namespace UI::ReadyToPlayPopup {

// Whether the outside can be reached, by a probe that must answer 204 with nothing: a captive
// network's login page answers otherwise, and so counts as no connection.
class InternetChecker : public Owner {
 public:
  // An address that starts with "/" is on the app's server.
  static constexpr std::string_view DefaultUrl = "/generate_204";
  // In seconds.
  static constexpr int TimeOut = 1;

  InternetChecker() : InternetChecker(std::string(DefaultUrl)) {}
  explicit InternetChecker(std::string requestUrl) : _checkUrl(std::move(requestUrl)) {}

  // What the device reports; these send nothing.
  bool IsNetworkReachable() const;
  bool IsLocalAreaNetwork() const;
  Task<bool> CheckConnectionAsync() const;
  // Probes every `_delay` until one succeeds; all callers share those probes.
  Task<> AwaitConnectionAsync();

 private:
  Task<> ProbeUntilConnected();

  std::string _checkUrl;
  // In seconds.
  float _delay = 10;
  Task<> _connectionTask;
};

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
  InternetChecker _internetChecker;

  ENGINE_COMPONENT(ReadyToPlayScreen, BaseScreen,
                   Fields(_privacyPolicyScreen, _termsOfUseDialog, _onCanNotShowScreen, Accepted,
                          _screenID, _privacyPolicyLink, _termsOfUseLink),
                   Operations(TryShowScreen, HandleAcceptButton, OpenPrivacyPolicy,
                              OpenTermsOfUse));
};

}  // namespace UI::ReadyToPlayPopup
