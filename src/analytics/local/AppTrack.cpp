/*
 * Turns launches, updates, pauses, quits and logged exceptions into analytics events. The hub
 * calls `InitComponent`, which finds the senders and the builder of the properties; signals,
 * engine callbacks and log lines then lead to the records. These go to the Ruzud sender alone,
 * through `Record`, except for the current version, which goes to every sender of the hub. The
 * launch handler needs the hub, so the initialisation must come before the launch.
 */
#include "analytics/local/AppTrack.h"

#include "core/app/UserPreferences.h"
#include "core/platform/InstalledAppChecker.h"
#include "core/signals/AppSignals.h"

namespace VelmoCore::Analytics {

using Utils::AppChecker::InstalledAppChecker;
using Utils::UserPrefs::UserPreferences;

void AppTrack::InitComponent(AnalyticCompositor& hub) {
  if (_hub) return Log::Warning("AppTrack is already initialized");
  _hub = hub;
  _ruzud = hub.ReceiveSender<IAnalyticComplex>(AnalyticsType::Ruzud);
  _amplitude = hub.ReceiveSender<IAnalyticComplex>(AnalyticsType::Amplitude);
  _params = GetComponent<EventParams>();
  // Comes last, because a line logged from here on may already need `_ruzud` and `_params`.
  Application::LogWritten().Add(this, &AppTrack::OnLogLine);
}

void AppTrack::Listen(bool listening) {
  auto on = [&](auto& signal, auto handler) {
    // Removed first, so that enabling twice does not bring two calls per signal.
    signal.RemoveListener(this, handler);
    if (listening) signal.AddListener(this, handler);
  };
  on(Signals::Get<AppLaunchSignal>(), &AppTrack::OnStartApp);
  on(Signals::Get<AppUpdateSignal>(), &AppTrack::SendCurrentVersion);
  on(Signals::Get<InvokeSendAppInstall>(), &AppTrack::SendAppInstall);
  on(Signals::Get<InvokeSendCohort>(), &AppTrack::SendCohort);
  on(Signals::Get<InvokeSendStartVersion>(), &AppTrack::SendStartVersion);
  on(Signals::Get<InvokeSendStartSession>(), &AppTrack::SendStartSession);
  on(Signals::Get<InvokeSendCurrentVersion>(), &AppTrack::SendCurrentVersion);
  on(Signals::Get<InvokeSendAppStatus>(), &AppTrack::SendAppStatus);
  on(Signals::Get<InvokeSendInstalledAppEvent>(), &AppTrack::SendInstalledApps);
}

void AppTrack::Record(const std::string& eventName, const EventProperties& properties) {
  if (_ruzud) _ruzud->SendEvent(eventName, properties);
}

void AppTrack::OnStartApp() {
  UserPreferencesAnalytics& prefs = _hub->PrefsAnalytics();
  if (!prefs.IsSetUserProperties()) {
    if (_amplitude) _amplitude->SetUserProperties(_params->GetUserPropertyParams());
    prefs.SetIsSetUserProperties(true);
  }
  if (UserPreferences::Session() == 1) {
    SendAppInstall();
    SendCohort();
    SendStartVersion();
    SendInstalledApps();
    prefs.SetLaunchFirstTime(UnixNow());
  }
  if (_amplitude) _amplitude->SetUserProperty("sessions", UserPreferences::Session());
  SendStartSession();
  // Last, so that the flag and the time of the first launch set above are saved with the rest.
  prefs.SavePrefs();
}

void AppTrack::SendInstalledApps() {
  for (const auto& [code, package] : InstalledAppChecker::AppIdCheck) {
    if (InstalledAppChecker::CheckInstallApp(package)) {
      Record("is_installed_our_app", _params->GetInstalledAppParams(code, package));
    }
  }
}

void AppTrack::SendCurrentVersion() {
  _hub->SetUserProperty("current_version", _params->GetCurrentVersionPropertyParams());
  _hub->SendEvent("current_version", _params->GetCurrentVersionEventParams());
}

void AppTrack::OnPause(bool paused) {
  if (!_hub) return;
  if (paused) SaveStores();
  SendAppStatus(paused ? "app_pause" : "app_resume");
}

void AppTrack::OnQuit() {
  if (!_hub) return;
  SaveStores();
  // Can follow the saving without loss, since the Ruzud sender saves the store with each row it
  // adds.
  SendAppStatus("quit_app");
}

void AppTrack::SaveStores() {
  _hub->PrefsAnalytics().SavePrefs();
  Prefs::Save();
}

void AppTrack::OnLogLine(const Log::Line& line) {
  // The error logged below has another level, so it ends here instead of being recorded in its
  // turn.
  if (line.level != Log::Level::Exception) return;
  // An exception carries no stack; the engine's note of where it was caught stands in for one.
  size_t place = std::min(line.text.rfind(" (in "), line.text.size());
  // The line "Bad id (in Draw)" gives the message "Bad id" and the stack "(in Draw)". Without such
  // a note `rfind` returns its largest value, which `min` cuts to the text's length, so the whole
  // line is the message and the stack is empty.
  try {
    Record("exception", _params->GetErrorEventParams(line.text.substr(0, place),
                                                     std::string(Trim(line.text.substr(place)))));
  } catch (const std::exception& error) {
    // Left to the engine, this would come back here in every frame.
    Log::Error("An exception could not be recorded: {}", error.what());
  }
}

}  // namespace VelmoCore::Analytics
