/*
 * Decides whether a user who comes from the older app sees the welcome pages, and moves between
 * them. ProcessDeepLink raises a static flag that ShowBanner reads and DoneWatching clears.
 * ShowBanner opens the pages from the start, opens the second alone, or raises OnDoneWatching at
 * once; IsOldSignedUser settles whether there is a second page.
 */
#include "shell/parents/WelcomeBanner.h"

#include "backend/scope/RavoWrapper.h"
#include "engine/device/Links.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Vezododod::DeepLink {

void ProcessDeepLink::OnCreate() {
  Links::DeepLinkActivated().Add(this, &ProcessDeepLink::OnDeepLinkActivated);
  // The link that started the app may have come before the listener was added, so it is checked
  // here too.
  if (!Links::LaunchAddress().empty()) OnDeepLinkActivated(Links::LaunchAddress());
}

void ProcessDeepLink::OnDestroy() { Links::DeepLinkActivated().RemoveAllOf(this); }

void ProcessDeepLink::OnDeepLinkActivated(const std::string& url) {
  // Needs the exact link: one with anything after it is ignored.
  if (url == _url) UserPreferences::MustShowByDeepLink = true;
}

}  // namespace Vezododod::DeepLink

namespace Common {
namespace {

// Whether the backend's user has an e-mail login, and its address.
std::pair<bool, std::string> BackendUser() {
  Ref<VelmoCore::Server::RavoWrapper> ravo = VelmoCore::Server::RavoWrapper::Instance;
  Ref<VezodOdod::Ravo::User::UserService> service = ravo ? ravo->UserService() : nullptr;
  if (!service) return {false, ""};
  VezodOdod::Ravo::User::IUserData& users = service->UserData();
  const auto& user = users.Data().Value();
  // The address stays empty unless the user is signed in and has a VelmoAuthAccount.
  std::string email =
      users.IsSigned() && user && user->VelmoAuthAccount ? user->VelmoAuthAccount->Email : "";
  return {users.IsSigned(), email};
}

}  // namespace

// True for a user who came over with a stored address or a sign-in and has no e-mail login here:
// signed out, or signed in with an empty address.
bool WelcomeBanner::IsOldSignedUser() {
  UserPreferences& prefs = *UserPreferences::Instance();
  if (!prefs.UserUpdatedFromBrio() || (prefs.UserEmail().empty() && !prefs.IsSignedIn())) {
    return false;
  }
  auto [isSigned, email] = BackendUser();
  return isSigned ? email.empty() : true;
}

void WelcomeBanner::ShowBanner() {
  UserPreferences& prefs = *UserPreferences::Instance();
  // The deep link overrides the shown mark, but not UserUpdatedFromBrio.
  if (prefs.UserUpdatedFromBrio() &&
      (!prefs.IsShowedWelcomeBanner() || UserPreferences::MustShowByDeepLink)) {
    return ActivateToShow();
  }
  auto [isSigned, email] = BackendUser();
  // After the first showing, old users who still lack an e-mail login get the second page once,
  // alone.
  if (prefs.IsShowedWelcomeBannerSecond() || (isSigned && !email.empty()) || !IsOldSignedUser()) {
    return OnDoneWatching();
  }
  ActivateToShow();
  NextScreen();
  // Has to follow ActivateToShow, which turns the dots on for these users.
  if (_dotsObjects) _dotsObjects->SetActive(false);
  prefs.SetIsShowedWelcomeBannerSecond(true);
}

void WelcomeBanner::ActivateToShow() {
  bool old = IsOldSignedUser();
  if (_dotsObjects) _dotsObjects->SetActive(old);
  if (_doneButton) _doneButton->SetActive(!old);
  if (_nextButton) _nextButton->SetActive(old);
  ActivateScreenFirst(true);
  ActivateScreenSecond(false);
  Signals::Get<ShowScreenSignal>().Dispatch(_screenID.ID());
}

void WelcomeBanner::NextScreen() {
  ActivateScreenFirst(false);
  ActivateScreenSecond(true);
  if (_nextButton) _nextButton->SetActive(false);
  if (_doneButton) _doneButton->SetActive(true);
}

void WelcomeBanner::SwipeFirstScreen() {
  // Without a second page there is nothing to swipe between.
  if ((_firstScreen && _firstScreen->IsActiveSelf()) || !IsOldSignedUser()) return;
  ActivateScreenFirst(true);
  ActivateScreenSecond(false);
  if (_nextButton) _nextButton->SetActive(true);
  if (_doneButton) _doneButton->SetActive(false);
}

void WelcomeBanner::SwipeSecondScreen() {
  if ((_secondScreen && _secondScreen->IsActiveSelf()) || !IsOldSignedUser()) return;
  NextScreen();
}

void WelcomeBanner::DoneWatching() {
  // Both marks are settled before anyone is told, so a listener that calls ShowBanner does not get
  // the first showing again.
  UserPreferences::Instance()->SetIsShowedWelcomeBanner(true);
  UserPreferences::MustShowByDeepLink = false;
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  OnDoneWatching();
}

void WelcomeBanner::ActivateScreenFirst(bool state) {
  if (_firstScreen) _firstScreen->SetActive(state);
  if (_firstDotItem) _firstDotItem->SetActive(state);
}

void WelcomeBanner::ActivateScreenSecond(bool state) {
  if (_secondScreen) _secondScreen->SetActive(state);
  if (_secondDotItem) _secondDotItem->SetActive(state);
}

}  // namespace Common
