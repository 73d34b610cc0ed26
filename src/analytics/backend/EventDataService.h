#pragma once

#include <string>
#include <vector>

#include "analytics/backend/AnalyticsConfig.h"
#include "backend/account/keychain/KeychainDevices.h"

namespace VezodOdod::Ravo {

// The history of this installation's runs.
class AnalyticData {
 public:
  int Session() const { return _session; }
  void SetSession(int session) { Change(_session, session); }
  // In Unix seconds.
  int64_t LaunchFirstTime() const { return _launchFirstTime; }
  void SetLaunchFirstTime(int64_t seconds) { Change(_launchFirstTime, seconds); }
  // The oldest first.
  const std::vector<std::string>& AppAllVersion() const { return _appAllVersion; }
  void SetAppAllVersion(std::vector<std::string> all) { Change(_appAllVersion, std::move(all)); }

  Event<> Modified;

 private:
  template <class T>
  void Change(T& field, T value) {
    field = std::move(value);
    Modified();
  }

  int _session = 0;
  int64_t _launchFirstTime = 0;
  std::vector<std::string> _appAllVersion{Application::Launch().version};

  ENGINE_RECORD(AnalyticData, Fields((_session, "Session"), (_launchFirstTime, "LaunchFirstTime"),
                                     (_appAllVersion, "AppAllVersion")));
};

// An event that came before the service had started.
struct SavedEvent {
  std::string Name;
  Json Params;

  ENGINE_RECORD(SavedEvent, Fields(Name, Params));
};

// What the event service keeps from run to run. Every setter stores at once.
class EventDataService : public Owner {
 public:
  EventDataService(const AnalyticsConfig& config, const KeychainDevices& devices);

  // Counts this run and its version.
  void Init();
  void Dispose() { Data.Modified.RemoveAllOf(this); }

  // The properties that every event begins with.
  Json::Map GetUserProperty(bool commonMoreAppsPanel) const;

  const Json::Map& UserProperty() const { return _userProperty; }
  void SetUserProperty(Json::Map properties);
  // The upload queue: event records under GUIDs, the oldest first.
  const Json::Map& TempEventData() const { return _tempEventData; }
  void SetTempEventData(Json::Map queue);
  const std::vector<SavedEvent>& SavedEventsBeforeInit() const { return _savedEventsBeforeInit; }
  void SetSavedEventsBeforeInit(std::vector<SavedEvent> events);
  const std::vector<std::string>& AllowedEvents() const { return _allowedEvents; }
  void SetAllowedEvents(std::vector<std::string> names);

  static constexpr std::string_view SavedEventQueueKey = "event_queue_key";
  AnalyticData Data;

 private:
  Json::Map RestoreMap(std::string_view key) const;

  const AnalyticsConfig& _config;
  KeyValueStorage _userPrefs{"analytics"};
  std::string _deviceID;
  std::string _os = "Editor";
  Json::Map _userProperty, _tempEventData;
  std::vector<SavedEvent> _savedEventsBeforeInit;
  std::vector<std::string> _allowedEvents;
};

}  // namespace VezodOdod::Ravo
