#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/local/Senders.h"
#include "analytics/local/UnixNow.h"
#include "core/storage/Prefs.h"

namespace VelmoCore::Analytics {

// The store "user-prefs-analytics". Setters leave saving to the caller; the updates save.
class UserPreferencesAnalytics {
 public:
  // Whether the first start's user properties have been handed out.
  bool IsSetUserProperties() const { return _prefs->Get(PropertiesSetKey, false); }
  void SetIsSetUserProperties(bool isSet) { _prefs->Set(PropertiesSetKey, isSet); }

  // In Unix seconds; the present time while it is unset.
  int64_t LaunchFirstTime() const { return _prefs->Get(FirstLaunchKey, UnixNow()); }
  void SetLaunchFirstTime(int64_t seconds) { _prefs->Set(FirstLaunchKey, seconds); }

  bool IsSendAttributions() const { return _prefs->Get(AttributionsKey, false); }
  void SetIsSendAttributions(bool isSent) { _prefs->Set(AttributionsKey, isSent); }

  // Those of the predecessor app.
  std::vector<std::string> AppAllVersions() const;
  void SetAppAllVersions(std::vector<std::string> versions);

  // The optional user properties, which are stored as a list of names and one of values.
  Hashtable UserOptionalProperties() const;
  void SaveUserProperty(std::vector<std::string> names, std::vector<Value> values);
  void UpdateUserPropertyObject(const std::string& key, Value value);
  void UpdateUserPropertyHash(const Hashtable& table);

  void SavePrefs() { _prefs->Save(); }
  // The collector's rows.
  static std::shared_ptr<Prefs::Data> PrefsToSync() { return Prefs::Load("user-prefs-sync"); }

 private:
  static constexpr std::string_view PropertiesSetKey = "setUserProperties";
  static constexpr std::string_view FirstLaunchKey = "launch_first_time";
  static constexpr std::string_view VersionsKey = "appAllVersions";
  static constexpr std::string_view NamesKey = "UserOptionalProperty_Keys";
  static constexpr std::string_view ValuesKey = "UserOptionalProperty_Values";
  static constexpr std::string_view AttributionsKey = "IsSendAttributions";

  std::shared_ptr<Prefs::Data> _prefs = Prefs::Load("user-prefs-analytics");
};

}  // namespace VelmoCore::Analytics
