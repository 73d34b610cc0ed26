/*
 * Sets up what the menu's controller needs from the settings, and answers the settings' buttons.
 * When the screen is built, it adds its pages and the long-lived components to the controller,
 * then leaves a FirstStart there to ask for the first screen and the welcome. The buttons that
 * lead out of the app share one pattern: check the connection, drop the answer if the settings
 * have closed since, then open the link or show an alert. OnShow and OnHide keep the flag which
 * that pattern relies on.
 */
#include "shell/parents/SettingsPopup.h"

#include "analytics/AppTrackZolt.h"
#include "analytics/local/AnalyticCompositor.h"
#include "backend/account/flows/ServerAuthorization.h"
#include "backend/scope/RavoWrapper.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/device/Links.h"
#include "shell/parents/ReadyToPlayScreen.h"
#include "shell/parents/SoundSetting.h"
#include "shell/parents/WelcomeBanner.h"
#include "shell/parents/rate/RateUsZolt.h"
#include "shell/services/Placements.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/WebPages.h"
#include "ui/screens/rate/RateUs.h"

namespace UI::Settings {

using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

constexpr std::string_view MailConfigurationName = "SupportMail";

namespace {

// Asks for the first start's screen once the menu's controller takes requests, and then for the
// welcome.
class FirstStart : public Component {
 public:
  Ref<ReadyToPlayPopup::ReadyToPlayScreen> ready;
  Ref<Common::WelcomeBanner> banner;

 private:
  void OnFirstFrame() override {
    if (!ready) return;
    // Both outcomes lead to the welcome. The handlers must be added before TryShowScreen, which
    // raises the second event during the call when the screen was accepted earlier; added later,
    // they would miss it and no banner would show.
    ready->Accepted.Add(this, &FirstStart::Welcome);
    ready->CanNotShowScreen().Add(this, &FirstStart::Welcome);
    ready->TryShowScreen();
  }
  void Welcome() {
    if (banner) banner->ShowBanner();
  }

  ENGINE_COMPONENT(FirstStart, Component);
};

}  // namespace

void SettingsPopup::OnInstantiatedScreen() {
  // Comes before the checks below, so the sound setting is applied even where the rest is skipped.
  SoundSetting::Apply();
  Ref<VelmoCore::UI::ScreenController> controller =
      Object().GetComponentInParent<VelmoCore::UI::ScreenController>(Search::All);
  if (!controller || !_pages) return;
  // Has to come before the GetScreen calls below, so that they can find the screens this set
  // brings.
  controller->AddScreenSet(*_pages);
  // The rate prompts count the whole run's games; the menu is where the popup may show.
  if (!VelmoCore::UI::Rate::RateUs::Instance()) {
    // Made only while there is no RateUs, and ProcessDeepLink comes under the same condition, so
    // building the menu again while one exists adds neither of them twice.
    Ref<SceneObject> run = SceneObject::Create("ParentsArea");
    run->AddComponent<Game::Rate::RateUsZolt>();
    run->AddComponent<Vezododod::DeepLink::ProcessDeepLink>();
  }
  controller->Object().AddComponent<Game::Rate::RateShowSceneProxy>();
  // The account's flows outlive the screens that start them.
  if (!controller->Object().GetComponent<VelmoCore::Server::VelmoServerAuthorization>()) {
    controller->Object().AddComponent<VelmoCore::Server::VelmoServerAuthorization>();
  }
  // The two references are filled in right here, before its first frame: without `ready` that
  // frame does nothing at all.
  Ref<FirstStart> start = controller->Object().AddComponent<FirstStart>();
  start->ready =
      controller->GetScreen(_firstStartScreen.ID()).As<ReadyToPlayPopup::ReadyToPlayScreen>();
  start->banner = controller->GetScreen(_welcomeScreen.ID()).As<Common::WelcomeBanner>();
}

void SettingsPopup::OnAwakened() {
  if (Ref<VelmoCore::Analytics::AnalyticCompositor> hub =
          VelmoCore::Analytics::AnalyticCompositor::Instance()) {
    // Without a hub the sender stays empty, and each event sent through it is skipped.
    _ruzud = hub->ReceiveSender();
  }
  if (Assets::Exists<VelmoCore::Utils::Mail::MailConfiguration>(MailConfigurationName)) {
    _mailConfiguration =
        Assets::Load<VelmoCore::Utils::Mail::MailConfiguration>(MailConfigurationName);
  } else {
    // The settings still work without it; only ContactUs then ends without opening a mail.
    Log::Error("MailConfiguration not found");
  }
}

void SettingsPopup::OnShow() {
  // Set at each showing and cleared by OnHide, so an answer to a connection check is acted on only
  // while the settings are on screen.
  _open = true;
  if (Ref<VelmoCore::Server::RavoWrapper> ravo = VelmoCore::Server::RavoWrapper::Instance) {
    if (Ref<IEventService> events = ravo->EventService()) {
      // The gate's event goes out here, at each showing, and just before the one for the settings.
      // The sender below gets its own event under a slightly different name, "settings_open".
      events->SendEvent("parent_gate_completed", {{"from_to", "other"}});
      events->SendEvent("settings_opened");
    }
  }
  if (_ruzud) _ruzud->SendEvent("settings_open");
  if (consent) consent->SetActive(false);
}

void SettingsPopup::OnTapSettingButton() {
  if (_ruzud) _ruzud->SendEvent("tap_on_settings_button");
}

void SettingsPopup::ContactUs() {
  // Sent at the tap, before the connection is known, so attempts made offline count too.
  if (_ruzud) _ruzud->SendEvent("for_parents_write_letter");
  InternetChecker::Instance()->CheckConnection({this, [this](bool online) {
                                                  if (!_open) return;
                                                  if (!online) return ShowConnectionAlert();
                                                  if (!_mailConfiguration) return;
                                                  Links::Open(_mailConfiguration->GetMailRequest());
                                                  // The settings close only once the mail request has
                                                  // been opened; after an alert, or without a mail
                                                  // configuration, they stay.
                                                  Signals::Get<HideActiveScreenSignal>().Dispatch();
                                                }});
}

void SettingsPopup::GoToStore() {
  // The store's address takes the same way as the legal pages, through the connection check and
  // AddressOf.
  OpenOrAlert(VelmoCore::UI::Rate::RateUs::Configuration().StoreUrl());
}

void SettingsPopup::CreateAccount() {
  InternetChecker::Instance()->CheckConnection(
      {this, [this](bool online) {
         if (!_open) return;
         if (online) {
           Placements::Host().ShowPlacementAuthAsync(DestroyToken(), "");
         } else if (UIController::Instance) {
           // Uses the connection popup of UIController and not `_connectionAlertScreen`, as the
           // other buttons do. Without a UIController an offline tap shows nothing.
           Signals::Get<ShowScreenSignal>().Dispatch(
               UIController::Instance->connectionPopupID.ID());
         }
       }});
}

void SettingsPopup::ClickOnJoinButton() { AppTrackZolt::Current().NameOfObject = "join_now"; }

void SettingsPopup::OpenOrAlert(const std::string& address) {
  // The address is captured by value, because the answer may come after the caller's string has
  // gone.
  InternetChecker::Instance()->CheckConnection({this, [this, address](bool online) {
                                                  if (!_open) return;
                                                  if (!online) return ShowConnectionAlert();
                                                  // AddressOf puts an address such as "/privacy.html"
                                                  // on the app's server.
                                                  Links::Open(
                                                      VelmoCore::UI::WebPages::AddressOf(address));
                                                }});
}

void SettingsPopup::ShowConnectionAlert() {
  Signals::Get<ShowScreenSignal>().Dispatch(_connectionAlertScreen.ID());
}

}  // namespace UI::Settings
