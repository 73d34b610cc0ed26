/*
 * Keeps the consent flag in a store of its own and requests the alert while the flag is unset. On
 * its first frame the proxy either turns its object off or sends the signal that
 * `ScreenController` queues.
 */
#include "ui/screens/PrivacyPolicyAlert.h"

#include "core/storage/Prefs.h"

namespace VelmoCore::UI {
namespace {

constexpr std::string_view Store = "user-prefs-privacy-policy";
constexpr std::string_view AcceptedKey = "privacy_Policy_Accepted";

}  // namespace

bool PrivacyPolicyAlertPrefs::IsPolicyAccepted() {
  return Prefs::ForTheRun(Store).Get(AcceptedKey, false);
}

void PrivacyPolicyAlertPrefs::SetIsPolicyAccepted(bool accepted) {
  Prefs::Data& prefs = Prefs::ForTheRun(Store);
  prefs.Set(AcceptedKey, accepted);
  prefs.Save();
}

void PrivacyPolicyAlertProxy::OnFirstFrame() {
  if (PrivacyPolicyAlertPrefs::IsPolicyAccepted()) return Object().SetActive(false);
  Signals::Get<ShowScreenSignal>().Dispatch(_privacyPolicyAlertScreen.ID());
}

void PrivacyPolicyAlertScreen::Open(const std::string& url, int offlineScreen) {
  // The id is captured by value and `this` is the owner, so the offline screen is not requested
  // once this screen is gone.
  WebPages::OpenOrElse(
      url, {this, [offlineScreen] { Signals::Get<ShowScreenSignal>().Dispatch(offlineScreen); }});
}

}  // namespace VelmoCore::UI
