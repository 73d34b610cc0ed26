#include "core/connectivity/InternetChecker.h"

#include "engine/net/Http.h"
#include "engine/net/Network.h"

namespace {

using Network::Reachability;

bool IsReachable() { return Network::CurrentReachability() != Reachability::None; }

// Only the exact status counts, since a captive portal answers every request.
bool HasStatus(const HttpResponse& reply, int expectedStatus) {
  return reply.Ok() && reply.status == expectedStatus;
}

// A probe wants a status, not a body: a captive portal's page longer than this is refused unread.
constexpr int64_t LargestProbeReply = 64 << 10;

HttpRequest ProbeRequest(std::string path, int timeOut) {
  return {.url = Application::Launch().server + path,
          .timeoutSeconds = static_cast<float>(timeOut),
          .sizeLimit = LargestProbeReply};
}

}  // namespace

namespace VelmoCore::UtilsLocal::InternetConnection {
namespace {

// In seconds.
constexpr int TimeOut = 1;
constexpr float DelayForWaiter = 3, DelayOnInvoke = 0.1f;

}  // namespace

HttpRequest InternetChecker::CreateWebRequest() { return ProbeRequest("/generate_204", TimeOut); }

bool InternetChecker::HasConnection(const HttpResponse& reply) { return HasStatus(reply, 204); }

Task<bool> InternetChecker::Probe() const {
  co_return HasConnection(co_await Http::Fetch(CreateWebRequest()));
}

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
  bool connected = co_await Probe();
  _checkConnection = {};
  std::exchange(_onCheckConnection, {})(connected);
}

Task<> InternetChecker::WaitForConnection() {
  while (IsActiveAndEnabled()) {
    if (co_await Probe()) {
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
  if (!IsReachable()) co_return false;
  co_return HasStatus(co_await Http::Fetch(ProbeRequest("/", TimeOut)), 200);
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
