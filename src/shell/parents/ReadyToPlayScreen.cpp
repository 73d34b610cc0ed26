/*
 * Shows the first start's screen until it has been accepted, and opens its two legal pages. The
 * stored key decides which way TryShowScreen goes: to the screen, or straight to the event that
 * says it is not needed. Each tap on a page's link first runs a short connection probe, whose
 * result picks the browser or the built-in page.
 */
#include "shell/parents/ReadyToPlayScreen.h"

#include "engine/device/KeyValueStore.h"
#include "engine/device/Links.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/WebPages.h"

namespace UI::ReadyToPlayPopup {
namespace {

// The check wants no body; a portal's page longer than this is refused unread.
constexpr int64_t LargestCheckReply = 64 << 10;

}  // namespace

bool InternetChecker::IsNetworkReachable() const {
  return Network::CurrentReachability() != Network::Reachability::None;
}

bool InternetChecker::IsLocalAreaNetwork() const {
  return Network::CurrentReachability() == Network::Reachability::LocalNetwork;
}

Task<bool> InternetChecker::CheckConnectionAsync() const {
  HttpResponse reply = co_await Http::Fetch({.url = VelmoCore::UI::WebPages::AddressOf(_checkUrl),
                                             .timeoutSeconds = static_cast<float>(TimeOut),
                                             .sizeLimit = LargestCheckReply});
  co_return reply.Ok() && reply.status == 204;
}

Task<> InternetChecker::AwaitConnectionAsync() {
  // Starts a loop only when none is running; a caller that comes later waits on the same one. Once
  // a loop has ended, the next call probes afresh.
  if (!_connectionTask.IsRunning()) _connectionTask = ProbeUntilConnected();
  co_await _connectionTask;
}

Task<> InternetChecker::ProbeUntilConnected() {
  while (!co_await CheckConnectionAsync()) co_await Seconds(_delay);
}

void ReadyToPlayScreen::OnAwakened() {
  if (_privacyPolicyScreen) _privacyPolicyScreen->Object().SetActive(false);
  if (_termsOfUseDialog) _termsOfUseDialog->Object().SetActive(false);
}

void ReadyToPlayScreen::TryShowScreen() {
  // The key's presence is what counts, not its value.
  if (KeyValueStore::Has(AcceptedKey)) {
    _onCanNotShowScreen();
    return;
  }
  Signals::Get<ShowScreenSignal>().Dispatch(_screenID.ID());
}

void ReadyToPlayScreen::HandleAcceptButton() {
  KeyValueStore::SetInt(AcceptedKey, 1);
  // Saved before anyone hears of it, so that the acceptance holds even if the app is closed during
  // what follows.
  KeyValueStore::Save();
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  Accepted();
}

// Takes the address by value: the coroutine goes on after the probe, when a caller's string might
// be gone.
Task<> ReadyToPlayScreen::OpenUrlAsync(std::string url) {
  if (co_await _internetChecker.CheckConnectionAsync()) {
    Links::Open(VelmoCore::UI::WebPages::AddressOf(url));
    co_return;
  }
  // Any address other than the privacy link leads to the terms.
  Ref<BaseScreen> page = url == _privacyPolicyLink ? Ref<BaseScreen>(_privacyPolicyScreen)
                                                   : Ref<BaseScreen>(_termsOfUseDialog);
  if (!page) co_return;
  Ref<VelmoCore::UI::ScreenController> controller =
      Object().GetComponentInParent<VelmoCore::UI::ScreenController>(Search::All);
  if (controller) co_return controller->ShowScreen(page);
  // OnAwakened switched the page's object off, so without a controller it has to be switched on
  // before it is shown.
  page->Object().SetActive(true);
  page->Show();
}

}  // namespace UI::ReadyToPlayPopup
