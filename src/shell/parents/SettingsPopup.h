#pragma once

#include "analytics/local/Senders.h"
#include "core/platform/MailConfiguration.h"
#include "ui/screens/BaseScreen.h"

namespace UI::Settings {

// The parents' settings, behind the gate: the language and sound, the downloads, the account,
// writing to support, rating, and the privacy and terms pages. It brings the screens that its
// tabs open, and asks for the first start's screen when the menu's controller builds it.
class SettingsPopup : public BaseScreen {
 public:
  void OnTapSettingButton();
  void ContactUs();
  void Rate() { GoToStore(); }
  void GoToStore();
  // Opens the web app's sign-in, where a parent creates an account.
  void CreateAccount();
  // Names the pressed control for the events that follow.
  void ClickOnJoinButton();
  void PrivacyPolicyClicked() { OpenOrAlert(_privacyUrl); }
  void TermsClicked() { OpenOrAlert(_termsUrl); }

  void OnInstantiatedScreen() override;

 private:
  void OnAwakened() override;
  void OnShow() override;
  void OnHide() override { _open = false; }
  void OpenOrAlert(const std::string& address);
  void ShowConnectionAlert();

  std::string _privacyUrl = "/privacy.html", _termsUrl = "/terms.html";
  ScreenInternalID _connectionAlertScreen, _firstStartScreen, _welcomeScreen;
  Ref<SceneObject> consent;
  // Of the screens that the tabs open.
  std::shared_ptr<VelmoCore::UI::ScreenSet> _pages;
  std::shared_ptr<VelmoCore::Utils::Mail::MailConfiguration> _mailConfiguration;
  Ref<VelmoCore::Analytics::ISender> _ruzud;
  // A connection check may answer after the settings have closed, behind the parents' backs:
  // what was asked for then is dropped.
  bool _open = false;

  ENGINE_COMPONENT(SettingsPopup, BaseScreen,
                   Fields(_privacyUrl, _termsUrl, _connectionAlertScreen, _firstStartScreen,
                          _welcomeScreen, consent, _pages),
                   Operations(OnTapSettingButton, ContactUs, Rate, GoToStore, CreateAccount,
                              ClickOnJoinButton, PrivacyPolicyClicked, TermsClicked));
};

}  // namespace UI::Settings
