// Two ways to ask whether the app's server can be reached: a component that calls back, for
// screens, and a plain class with tasks, for services. Their pauses count scaled time.
#pragma once

#include "core/scene/ComponentSingleton.h"
#include "engine/Engine.h"
#include "engine/net/HttpMessages.h"

namespace VelmoCore::UtilsLocal::InternetConnection {

//   InternetChecker::Instance()->CheckConnection({this, [this](bool online) { ... }});
class InternetChecker : public ComponentSingleton<InternetChecker> {
 public:
  // What the device reports; sends nothing.
  bool IsInternetAvailable() const;

  // Calls back once, with the result of the check that is running or else of a new one.
  void CheckConnection(const Callback<bool>& onConnectionAction);

  // Calls back once, when a probe succeeds.
  template <class Self, class Action>
  ListenerId InvokeOnConnection(Self* owner, Action action) {
    StartWaiting();
    return _actionsForWaiter.Add(owner, std::move(action));
  }
  ListenerId InvokeOnConnection(const Callback<>& action) {
    return InvokeOnConnection(action.GetOwner(), action);
  }
  void UnsubscribeWaitAction(auto* owner, auto method) { _actionsForWaiter.Remove(owner, method); }
  void UnsubscribeWaitAction(ListenerId id) { _actionsForWaiter.Remove(id); }

 private:
  void StartWaiting();
  Task<> Check();
  Task<> WaitForConnection();
  Task<bool> Probe() const;
  // A probe that must answer "no content", which a captive portal does not.
  static HttpRequest CreateWebRequest();
  static bool HasConnection(const HttpResponse& reply);

  Event<bool> _onCheckConnection;
  Event<> _actionsForWaiter;
  Task<> _checkConnection, _waitConnection;

  ENGINE_COMPONENT(InternetChecker, ComponentSingleton<InternetChecker>);
};

}  // namespace VelmoCore::UtilsLocal::InternetConnection

namespace VelmoCore::Utils::InternetConnection {

class InternetChecker : public Owner {
 public:
  InternetChecker() = default;
  InternetChecker(int timeOutInSec, int delayInSec) : TimeOut(timeOutInSec), _delay(delayInSec) {}

  // What the device reports; these send nothing.
  bool IsNetworkReachable() const;
  bool IsLocalAreaNetwork() const;

  // One probe, or none when the device reports no network.
  Task<bool> CheckConnectionAsync() const;
  // Probes until one succeeds, for as long as this checker lives. All callers share those probes.
  Task<> AwaitConnectionAsync();

  // In seconds.
  int TimeOut = 1;

 private:
  Task<> ProbeUntilConnected();

  int _delay = 10;
  Task<> _waiting;
};

}  // namespace VelmoCore::Utils::InternetConnection
