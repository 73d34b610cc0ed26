/*
 * Builds one flat row per event and puts it in a local store under a new GUID. The row joins the
 * main properties, which are read once, the event's own fields, its properties under their column
 * names, and the user properties held by the hub's preferences. Setting a user property writes no
 * row; it shows in the rows that follow.
 */
#include "analytics/local/Ruzud.h"

#include "core/app/DeviceProperties.h"
#include "core/app/UserPreferences.h"
#include "engine/device/Device.h"

namespace VelmoCore::Analytics {

using Utils::UserPrefs::UserPreferences;

void Ruzud::SendEvent(const std::string& eventName, const EventProperties& properties) {
  if (!_mainProperties) _mainProperties = ReadMainProperties();
  // A clone, so that the keys of this event do not stay in the main properties and clash with
  // those of the next.
  Hashtable row = _mainProperties.Clone();
  row.AddValue("event", eventName)
      .AddValue("session", UserPreferences::Session())
      .AddValue("timestamp", UnixNow())
      .AddValue("param_time_4", UnixNow())
      .AddValue("index", ++_index);
  for (const EventProperty& each : properties) row.AddValue(EnumName(each.column), each.value);
  for (const auto& [name, value] : _hub->PrefsAnalytics().UserOptionalProperties()) {
    row.AddValue(name, value);
  }
  Store(row);
}

void Ruzud::SetUserProperty(const std::string& key, const Value& value) {
  // A table is passed on without `key`, so its own keys name the properties.
  if (value.Is<Hashtable>()) {
    _hub->PrefsAnalytics().UpdateUserPropertyHash(value.As<Hashtable>());
  } else {
    _hub->PrefsAnalytics().UpdateUserPropertyObject(key, value);
  }
}

void Ruzud::SetUserProperties(const Hashtable& properties) {
  _hub->PrefsAnalytics().UpdateUserPropertyHash(properties);
}

Hashtable Ruzud::ReadMainProperties() const {
  const Device::Description& device = Device::Info();
  return {{"app_language", UserPreferences::Language()},
          {"country", Utils::DeviceData::DeviceProperties::DeviceCountry.value_or("")},
          {"device_model", device.model},
          {"device_type", device.type},
          {"os_version", device.operatingSystem},
          {"first_launch_date", _hub->PrefsAnalytics().LaunchFirstTime()},
          {"min_app_version", UserPreferences::MinAppVersion()},
          {"current_app_version", UserPreferences::LastAppVersion()},
          {"all_app_versions", UserPreferences::AppAllVersionsString()}};
}

void Ruzud::Store(const Hashtable& row) {
  if (!_rows) _rows = UserPreferencesAnalytics::PrefsToSync();
  _rows->Set(Device::NewGuid(), row);
  // Rows go from the front until the limit is met: with 301 rows, one is removed. The key is
  // copied first, since it lies in the entry that goes.
  for (Hashtable all = _rows->GetData(); all.Count() > MostRows;) {
    all.Remove(Value(all.begin()->key));
  }
  _rows->Save();
}

}  // namespace VelmoCore::Analytics
