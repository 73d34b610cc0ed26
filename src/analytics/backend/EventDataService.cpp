/*
 * Restores the analytics state from key-value storage at construction and writes a changed part
 * back whole as soon as its setter runs. The event service reads and replaces the upload queue,
 * the early events and the user properties here, and starts each record from the common properties
 * that `GetUserProperty` assembles. The session number, first launch and version list sit in
 * `Data`, whose change event saves them. `Init` has to come before the first event is built,
 * because it advances the session and sets the platform name.
 */
#include "analytics/backend/EventDataService.h"

#include "analytics/backend/Restore.h"
#include "analytics/local/UnixNow.h"
#include "core/app/DeviceProperties.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"

namespace VezodOdod::Ravo {
namespace {

constexpr std::string_view HistoryKey = "user_pref";
constexpr std::string_view UserPropertiesKey = "user_prop";
constexpr std::string_view QueueKey = "test_events";
constexpr std::string_view AllowedKey = "allowed_events";

// Gives UTC, whatever the device's time zone: 0 becomes "1970-01-01T00:00:00Z".
std::string IsoTime(std::time_t seconds) {
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  return {text, std::strftime(text, sizeof text, "%FT%TZ", &utc)};
}

}  // namespace

EventDataService::EventDataService(const AnalyticsConfig& config, const KeychainDevices& devices)
    : _config(config), _deviceID(devices.LocalDevice.CurrentDevice().DeviceID) {
  // A missing or unreadable value falls back to a default-constructed one; for `Data` that is
  // session 0 and a list holding just the running version.
  auto restore = [this]<class T>(T& field, std::string_view key) {
    field = Restore<T>(_userPrefs, key).value_or(T());
  };
  _userProperty = RestoreMap(UserPropertiesKey);
  _tempEventData = RestoreMap(QueueKey);
  restore(_savedEventsBeforeInit, SavedEventQueueKey);
  restore(Data, HistoryKey);
  restore(_allowedEvents, AllowedKey);
  // Must follow the restore, which assigns the whole of `Data`, its event included.
  Data.Modified.Add(this, [this] { _userPrefs.Save(HistoryKey, Data); });
}

// A stored value of another kind than a map counts as an empty map.
Json::Map EventDataService::RestoreMap(std::string_view key) const {
  Json stored = Restore<Json>(_userPrefs, key).value_or(Json());
  return stored.IsMap() ? stored.Members() : Json::Map();
}

void EventDataService::Init() {
  // A new installation goes from 0 to 1 here, and the next line relies on that to stamp the first
  // launch once; a stored 4 becomes 5 and keeps its stamp.
  Data.SetSession(Data.Session() + 1);
  if (Data.Session() == 1) Data.SetLaunchFirstTime(VelmoCore::Analytics::UnixNow());
  std::vector<std::string> versions = Data.AppAllVersion();
  // On a new installation the default list already has this version. After an update from 1.2 to
  // 1.3 it becomes 1.2, 1.3, and a return to 1.2 adds nothing.
  if (std::ranges::count(versions, Application::Launch().version) == 0) {
    versions.push_back(Application::Launch().version);
    Data.SetAppAllVersion(std::move(versions));
  }
  _os = Device::Info().platform;
}

Json::Map EventDataService::GetUserProperty(bool commonMoreAppsPanel) const {
  const Device::Description& device = Device::Info();
  const auto& country = VelmoCore::Utils::DeviceData::DeviceProperties::DeviceCountry;
  return {{"token", commonMoreAppsPanel ? _config.CommonMoreAppsToken() : _config.Token()},
          {"app_language", Localization::CurrentLanguage()},
          {"mp_country_code", ToJson(country)},
          {"device_model", device.model},
          {"device_type", device.type},
          {"os_version", device.operatingSystem},
          {"first_launch_date", IsoTime(Data.LaunchFirstTime())},
          {"current_app_version", Application::Launch().version},
          {"min_app_version", Data.AppAllVersion().at(0)},
          {"all_app_versions", Join(Data.AppAllVersion(), ", ")},
          {"distinct_id", _deviceID},
          {"session", Data.Session()},
          {"application", Application::Launch().identifier},
          {"sandbox", _config.IsSandbox() ? "True" : "False"},
          {"$os", _os}};
}

void EventDataService::SetUserProperty(Json::Map properties) {
  _userProperty = std::move(properties);
  _userPrefs.Save(UserPropertiesKey, Json(_userProperty));
}

void EventDataService::SetTempEventData(Json::Map queue) {
  _tempEventData = std::move(queue);
  _userPrefs.Save(QueueKey, Json(_tempEventData));
}

void EventDataService::SetSavedEventsBeforeInit(std::vector<SavedEvent> events) {
  _savedEventsBeforeInit = std::move(events);
  _userPrefs.Save(SavedEventQueueKey, _savedEventsBeforeInit);
}

void EventDataService::SetAllowedEvents(std::vector<std::string> names) {
  _allowedEvents = std::move(names);
  _userPrefs.Save(AllowedKey, _allowedEvents);
}

}  // namespace VezodOdod::Ravo
