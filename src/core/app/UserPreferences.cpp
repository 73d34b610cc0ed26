#include "core/app/UserPreferences.h"

#include "engine/localization/Localization.h"
#include "engine/tasks/Phase.h"

namespace VelmoCore::Utils::UserPrefs {
namespace {

constexpr std::string_view SessionKey = "app-session";
constexpr std::string_view IsOldUserKey = "IsOldUser";
constexpr std::string_view VersionsKey = "appAllVersions";

std::shared_ptr<Prefs::Data> store;
std::string joinedVersions;

const FrameStep forgetRun(Phase::Shutdown, [] {
  store.reset();
  joinedVersions.clear();
});

void SetAndSave(std::string_view key, Prefs::Value value) {
  UserPreferences::UserPrefs().Set(key, std::move(value));
  UserPreferences::UserPrefs().Save();
}

}  // namespace

Prefs::Data& UserPreferences::UserPrefs() {
  if (!store) store = Prefs::Load("user-prefs");
  return *store;
}

int UserPreferences::Session() { return UserPrefs().Get(SessionKey, 0); }
void UserPreferences::SetSession(int session) { SetAndSave(SessionKey, session); }

bool UserPreferences::IsOldUser() { return UserPrefs().Get(IsOldUserKey, false); }
void UserPreferences::SetIsOldUser(bool isOldUser) { SetAndSave(IsOldUserKey, isOldUser); }

std::vector<std::string> UserPreferences::AppAllVersions() {
  return UserPrefs().Get(VersionsKey, std::vector<std::string>{"0"});
}

void UserPreferences::SetAppAllVersions(std::vector<std::string> versions) {
  SetAndSave(VersionsKey, std::move(versions));
}

std::string UserPreferences::MinAppVersion() { return AppAllVersions().at(0); }

std::string UserPreferences::LastAppVersion() {
  std::vector<std::string> versions = AppAllVersions();
  return versions.at(versions.size() - 1);
}

const std::string& UserPreferences::AppAllVersionsString() {
  if (joinedVersions.empty()) joinedVersions = Join(AppAllVersions(), ", ");
  return joinedVersions;
}

std::string UserPreferences::DeviceId() { return UserPrefs().Get(DeviceIdKey, ""); }
void UserPreferences::SetDeviceId(std::string_view deviceId) { SetAndSave(DeviceIdKey, deviceId); }

std::string UserPreferences::Language() { return Localization::CurrentLanguageCode(); }

void UserPreferences::SetLanguage(std::string_view language) {
  if (!Localization::HasLanguage(language)) return;
  Localization::SetLanguage(language);
  UserPrefs().Save();
}

}  // namespace VelmoCore::Utils::UserPrefs
