/*
 * Gathers what the app, the user preferences and the device know into the properties of
 * `AppTrack`'s events. A property has a name, a column and a value; `Ruzud` stores the value under
 * the column, so one event must not use a column twice. User properties have no columns and go as
 * tables. Cohort dates come from local time, the error's timestamp from `UnixNow`.
 */
#include "analytics/local/EventParams.h"

#include "analytics/local/UnixNow.h"
#include "core/app/UserPreferences.h"
#include "engine/device/Device.h"

namespace VelmoCore::Analytics {
namespace {

using enum RuzudColumns;
using Utils::UserPrefs::UserPreferences;

// `tm_yday` and `tm_mon` count from 0, so 1 January gives day 1 of month 1.
int DayOfYear(const std::tm& date) { return date.tm_yday + 1; }
int Month(const std::tm& date) { return date.tm_mon + 1; }

int Week(const std::tm& date) {
  // Goes back from today to the weekday of 1 January, Sunday being 0. On a Wednesday with
  // `tm_yday` 10 it is 3 - 3 = 0. Adding 7 keeps the result from being negative, as in 1 - 3 + 7 =
  // 5.
  int weekdayOfNewYear = (date.tm_wday - date.tm_yday % 7 + 7) % 7;
  return (weekdayOfNewYear + DayOfYear(date)) / 7 + 1;
}

const std::string& RunningVersion() { return Application::Launch().version; }

}  // namespace

Hashtable EventParams::GetUserPropertyParams() const {
  // Read once, so that day, week and month belong to the same moment.
  std::tm today = LocalNow();
  return {{"start_version", Hashtable{{"version", UserPreferences::MinAppVersion()}}},
          {"cohort_day", Hashtable{{"day", today.tm_mday}}},
          {"cohort_week", Hashtable{{"week", Week(today)}}},
          {"cohort_month", Hashtable{{"month", Month(today)}}}};
}

Hashtable EventParams::GetCurrentVersionPropertyParams() const {
  return {{"version", RunningVersion()}};
}

EventProperties EventParams::GetAppStatusParams() const {
  return {{"scene", param_str_0, Scenes::Active().Name()}};
}

// The package has no name here because only the code is sent; an override may use both.
EventProperties EventParams::GetInstalledAppParams(const std::string& code,
                                                   const std::string&) const {
  return {{"name_app", param_str_0, code}};
}

EventProperties EventParams::GetCurrentVersionEventParams() const {
  return {{"version", param_str_0, RunningVersion()},
          {"min_version", param_str_1, UserPreferences::MinAppVersion()}};
}

EventProperties EventParams::GetStartSessionEventParams() const {
  return {{"session", param_int_0, UserPreferences::Session()}};
}

EventProperties EventParams::GetStartVersionEventParams() const {
  return {{"version", param_str_0, RunningVersion()}};
}

EventProperties EventParams::GetInstallEventParams() const {
  const Device::Description& device = Device::Info();
  return {{"screen_width", param_int_0, Screen::Width()},
          {"screen_height", param_int_1, Screen::Height()},
          {"system_memory_size", param_int_2, device.memoryMegabytes},
          {"graphics_memory_size", param_int_3, device.graphicsMemoryMegabytes},
          {"graphics_device_name", param_str_0, device.graphicsDevice},
          {"device_model", param_str_1, device.model},
          {"operating_system", param_str_2, device.operatingSystem}};
}

EventProperties EventParams::GetCohortEventParams() const {
  std::tm today = LocalNow();
  return {{"cohort_day", param_int_0, DayOfYear(today)},
          {"cohort_month", param_int_1, Month(today)},
          {"cohort_week", param_int_2, Week(today)}};
}

EventProperties EventParams::GetErrorEventParams(const std::string& message,
                                                 const std::string& stack) const {
  // The two properties named "message" have different columns, so both reach the row: the fixed
  // word in `param_str_2`, the real text in `param_str_4`.
  return {{"timestamp", param_time_0, UnixNow()},
          {"platform", param_str_0, Device::Info().platform == "Android" ? "android" : "ios"},
          {"version", param_str_1, UserPreferences::LastAppVersion()},
          {"message", param_str_2, "Exception"},
          {"stack", param_str_3, stack},
          {"message", param_str_4, message},
          {"device_Model", param_str_5, Device::Info().model}};
}

}  // namespace VelmoCore::Analytics
