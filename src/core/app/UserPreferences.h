#pragma once

#include <string>
#include <vector>

#include "core/storage/Prefs.h"

namespace VelmoCore::Utils::UserPrefs {

// What the framework remembers of this installation. Every setter saves at once.
class UserPreferences {
 public:
  // The store "user-prefs", which stays open for the run.
  static Prefs::Data& UserPrefs();

  // How often the app has been launched, this time included.
  static int Session();
  static void SetSession(int session);

  // Whether an earlier version has been used here.
  static bool IsOldUser();
  static void SetIsOldUser(bool isOldUser);

  // "0", then the versions that have run here, in the order of their first launch.
  static std::vector<std::string> AppAllVersions();
  static void SetAppAllVersions(std::vector<std::string> versions);
  static std::string MinAppVersion();
  static std::string LastAppVersion();
  // Joined by ", ", as they were at the run's first call.
  static const std::string& AppAllVersionsString();

  static std::string DeviceId();
  static void SetDeviceId(std::string_view deviceId);
  static constexpr std::string_view DeviceIdKey = "device-id";

  // The code of the current language. The setter ignores a language that the app does not have.
  static std::string Language();
  static void SetLanguage(std::string_view language);
};

}  // namespace VelmoCore::Utils::UserPrefs
