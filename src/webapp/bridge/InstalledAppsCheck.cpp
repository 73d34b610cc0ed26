#include "webapp/bridge/InstalledAppsCheck.h"

#include "core/platform/InstalledAppChecker.h"

namespace webapp {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

template <class T>
void InstalledAppsCheckService::LoadIfThere(const char* key, T& field) {
  if (!_storage.IsExists(key)) return;
  try {
    field = _storage.Load<T>(key);
  } catch (const DecodeError& error) {
    // A damaged record starts again rather than keep the web app from starting.
    Log::Error("[Lumo] The stored '{}' is damaged, and is not used: {}", key, error.what());
  }
}

void InstalledAppsCheckService::Start(
    const std::function<void(const std::vector<std::string>&)>& firstCheck) {
  LoadIfThere(InstalledAppKey, _alreadyInstalled);
  LoadIfThere(InstalledCountKey, _installedCount);
  LoadIfThere(InstalledSinceLTFCountKey, _installedSinceLTFCount);
  LoadIfThere(AppsInstalledBeforeLFTKey, AppsInstalledBeforeLFT);
  LoadIfThere(AppsInstalledAfterLFTKey, AppsInstalledAfterLFT);
  LoadIfThere(FirstCheckDoneKey, _isFirstCheckDone);
  if (_isFirstCheckDone) return;
  std::vector<std::string> ids;
  for (const auto& [name, id] : VelmoCore::Utils::AppChecker::InstalledAppChecker::AppIdCheck) {
    ids.push_back(id);
  }
  bool checked = false;
  if (firstCheck) {
    try {
      firstCheck(ids);
      checked = true;
    } catch (const std::exception& error) {
      Log::Warning("[Lumo] The first check of the installed apps failed: {}", error.what());
    }
  }
  // A first check that could not run is not tried again.
  if (!checked) Log::Warning("No subscription for *installed apps on start* in lumo proxy");
  _isFirstCheckDone = true;
  _storage.Save(FirstCheckDoneKey, Json(true));
}

void InstalledAppsCheckService::AppInstalledBeforeLFT(const Json::Map& installed) {
  for (const auto& [id, isInstalled] : installed) {
    if (isInstalled.AsBool()) AppsInstalledBeforeLFT.push_back(id);
  }
  _storage.Save(AppsInstalledBeforeLFTKey, ToJson(AppsInstalledBeforeLFT));
}

void InstalledAppsCheckService::AppIsInstalled(const Json::Map& installed) {
  for (const auto& [id, isInstalled] : installed) {
    if (isInstalled.AsBool()) continue;
    if (auto found = std::ranges::find(AppsInstalledBeforeLFT, id);
        found != AppsInstalledBeforeLFT.end())
      AppsInstalledBeforeLFT.erase(found);
  }
  _storage.Save(AppsInstalledBeforeLFTKey, ToJson(AppsInstalledBeforeLFT));
  for (const auto& [id, isInstalled] : installed) {
    if (!isInstalled.AsBool()) continue;
    bool before = IsInstalledBeforeLFT(id);
    bool common = CommonInstalled(id);
    if (!(before && common) && _sendEvent) {
      _sendEvent("url_detected_download", {{"app", id},
                                           {"count", _installedCount},
                                           {"apps_downloaded_since_lft", _installedSinceLTFCount}});
    }
    Log::Info("{} is installed", id);
  }
  if (_answerPage) _answerPage(installed);
}

bool InstalledAppsCheckService::IsInstalledBeforeLFT(const std::string& id) {
  if (Contains(AppsInstalledBeforeLFT, id)) {
    Log::Info("instacheck {} was istalled before LFT", id);
    return true;
  }
  if (Contains(AppsInstalledAfterLFT, id)) {
    Log::Info("instacheck {} was istalled after LFT", id);
    return true;
  }
  _storage.Save(InstalledSinceLTFCountKey, Json(++_installedSinceLTFCount));
  AppsInstalledAfterLFT.push_back(id);
  _storage.Save(AppsInstalledAfterLFTKey, ToJson(AppsInstalledAfterLFT));
  Log::Info("instacheck {} was not istalled before LFT or was deleted", id);
  return false;
}

bool InstalledAppsCheckService::CommonInstalled(const std::string& id) {
  if (Contains(_alreadyInstalled, id)) {
    Log::Info("instacheck {} was common istalled", id);
    return true;
  }
  ++_installedCount;
  Log::Info("instacheck {} was not common istalled", id);
  _storage.Save(InstalledCountKey, Json(_installedCount));
  _alreadyInstalled.push_back(id);
  _storage.Save(InstalledAppKey, ToJson(_alreadyInstalled));
  return false;
}

}  // namespace webapp
