#pragma once

#include <string>

#include "analytics/local/AnalyticCompositor.h"
#include "analytics/local/EventParams.h"
#include "core/signals/Signals.h"

namespace VelmoCore::Analytics {

// Each has its record written at once.
struct InvokeSendAppInstall : ASignal<> {};
struct InvokeSendCohort : ASignal<> {};
struct InvokeSendStartVersion : ASignal<> {};
struct InvokeSendStartSession : ASignal<> {};
struct InvokeSendCurrentVersion : ASignal<> {};
struct InvokeSendInstalledAppEvent : ASignal<> {};
// Carries the event's name.
struct InvokeSendAppStatus : ASignal<std::string> {};

// Records the app's life: install, launch, update, pause, quit and caught exceptions. It hears the
// launch only if it is enabled before `StartApp` is created.
class AppTrack : public Component, public IAnalyticComponent {
 public:
  void InitComponent(AnalyticCompositor& hub) override;

 protected:
  // Does nothing when the hub has no collector.
  void Record(const std::string& eventName, const EventProperties& properties = {});

  Ref<IAnalyticComplex> _ruzud, _amplitude;

 private:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnLogLine(const Log::Line& line);
  void Listen(bool listening);
  void SaveStores();

  void OnStartApp();
  void SendAppInstall() { Record("app_install", _params->GetInstallEventParams()); }
  void SendCohort() { Record("cohort", _params->GetCohortEventParams()); }
  void SendStartVersion() { Record("start_version", _params->GetStartVersionEventParams()); }
  void SendStartSession() { Record("start_session", _params->GetStartSessionEventParams()); }
  void SendAppStatus(const std::string& status) { Record(status, _params->GetAppStatusParams()); }
  void SendInstalledApps();
  void SendCurrentVersion();

  // Set by the initialisation.
  Ref<AnalyticCompositor> _hub;
  Ref<EventParams> _params;

  ENGINE_COMPONENT(AppTrack, Component);
};

}  // namespace VelmoCore::Analytics
