/*
 * Merges optional user properties into the preferences and reads them back as one table. An update
 * for a single key goes through the table update, which reads the stored pairs, lays the new ones
 * over them and rewrites both lists. Replacing the version list only changes the store in memory
 * until someone saves.
 */
#include "analytics/local/UserPreferencesAnalytics.h"

namespace VelmoCore::Analytics {

std::vector<std::string> UserPreferencesAnalytics::AppAllVersions() const {
  return _prefs->Get(VersionsKey, std::vector<std::string>());
}

void UserPreferencesAnalytics::SetAppAllVersions(std::vector<std::string> versions) {
  Log::Info("vers UserPreferencesAnalytics {}", Join(versions, ", "));
  _prefs->Set(VersionsKey, std::move(versions));
}

Hashtable UserPreferencesAnalytics::UserOptionalProperties() const {
  auto names = _prefs->Get(NamesKey, std::vector<std::string>());
  std::vector<Value> values = _prefs->Get(ValuesKey, formats::ValueArray()).items;
  // Imported lists may differ in length.
  values.resize(names.size());
  Hashtable properties;
  // Names beyond the stored values get an empty value, and surplus values have been dropped by the
  // resize.
  for (size_t i = 0; i < names.size(); ++i) properties.Set(names[i], values[i]);
  return properties;
}

void UserPreferencesAnalytics::SaveUserProperty(std::vector<std::string> names,
                                                std::vector<Value> values) {
  // The lists are paired by index, so both are replaced before the one save.
  _prefs->Set(NamesKey, std::move(names));
  _prefs->Set(ValuesKey, formats::ValueArray{std::move(values)});
  SavePrefs();
}

void UserPreferencesAnalytics::UpdateUserPropertyObject(const std::string& key, Value value) {
  UpdateUserPropertyHash({{key, std::move(value)}});
}

void UserPreferencesAnalytics::UpdateUserPropertyHash(const Hashtable& table) {
  // Starting from the stored pairs keeps the properties that the new table does not mention.
  Hashtable properties = UserOptionalProperties();
  for (const auto& [key, value] : table) properties.Set(key.ToString(), value);

  std::vector<std::string> names;
  std::vector<Value> values;
  for (const auto& [name, value] : properties) {
    names.push_back(name.ToString());
    values.push_back(value);
  }
  SaveUserProperty(std::move(names), std::move(values));
}

}  // namespace VelmoCore::Analytics
