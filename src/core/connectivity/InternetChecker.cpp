#include "core/connectivity/InternetChecker.h"

#include "engine/net/Http.h"
#include "engine/net/Network.h"

namespace {

using Network::Reachability;

bool IsReachable() { return Network::CurrentReachability() != Reachability::None; }

// Only the exact status counts, since a captive portal answers every request.
Task<bool> Probe(std::string path, int expectedStatus, int timeOut) {
  HttpResponse reply = co_await Http::Fetch(
      {.url = Application::Launch().server + path, .timeoutSeconds = static_cast<float>(timeOut)});
  co_return reply.Ok() && reply.status == expectedStatus;
}

}  // namespace

namespace VelmoCore::UtilsLocal::InternetConnection {
namespace {

// In seconds.
constexpr int TimeOut = 1;
constexpr float DelayForWaiter = 3, DelayOnInvoke = 0.1f;

Task<bool> ProbeForNoContent() { return Probe("/generate_204", 204, TimeOut); }

}  // namespace

bool InternetChecker::IsInternetAvailable() const { return IsReachable(); }

void InternetChecker::CheckConnection(const Callback<bool>& onConnectionAction) {
  _onCheckConnection.Add(onConnectionAction);
  if (!_checkConnection.IsRunning()) _checkConnection = StartRoutine(Check());
}

void InternetChecker::StartWaiting() {
  if (!_waitConnection.IsRunning()) _waitConnection = StartRoutine(WaitForConnection());
}

// Both routines are idle again before they call back, so that a callback can ask anew.
Task<> InternetChecker::Check() {
  co_await Seconds(DelayOnInvoke);
  bool connected = co_await ProbeForNoContent();
  _checkConnection = {};
  std::exchange(_onCheckConnection, {})(connected);
}

Task<> InternetChecker::WaitForConnection() {
  while (IsActiveAndEnabled()) {
    if (co_await ProbeForNoContent()) {
      _waitConnection = {};
      co_return std::exchange(_actionsForWaiter, {})();
    }
    co_await Seconds(DelayForWaiter);
  }
}

}  // namespace VelmoCore::UtilsLocal::InternetConnection

namespace VelmoCore::Utils::InternetConnection {

bool InternetChecker::IsNetworkReachable() const { return IsReachable(); }

bool InternetChecker::IsLocalAreaNetwork() const {
  return Network::CurrentReachability() == Reachability::LocalNetwork;
}

Task<bool> InternetChecker::CheckConnectionAsync() const {
  return IsReachable() ? Probe("/", 200, TimeOut) : Completed(false);
}

// Each caller gets a task of its own, so that stopping one leaves the others waiting.
Task<> InternetChecker::AwaitConnectionAsync() {
  if (!_waiting.IsRunning()) _waiting = ProbeUntilConnected();
  co_await _waiting;
}

Task<> InternetChecker::ProbeUntilConnected() {
  while (!co_await CheckConnectionAsync()) co_await Seconds(_delay);
}

}  // namespace VelmoCore::Utils::InternetConnection
