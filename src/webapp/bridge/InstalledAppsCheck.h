// Which of the maker's other apps were installed at the first check, which came later, and the
// analytics event for each one newly seen. Kept across runs.
#pragma once

#include <functional>

#include "core/storage/KeyValueStorage.h"
#include "engine/Engine.h"

namespace webapp {

class InstalledAppsCheckService {
 public:
  // Both may be empty.
  using Send = std::function<void(const std::string&, Json::Map)>;
  using Answer = std::function<void(const Json::Map&)>;
  InstalledAppsCheckService(Send sendEvent, Answer answerPage)
      : _sendEvent(std::move(sendEvent)), _answerPage(std::move(answerPage)) {}

  // Loads what is kept, then runs the first check once in the app's life through `firstCheck`,
  // which gives `AppInstalledBeforeLFT` the package ids it found installed.
  void Start(const std::function<void(const std::vector<std::string>&)>& firstCheck);
  void AppInstalledBeforeLFT(const Json::Map& installed);
  // A check that the page asked for; it is answered.
  void AppIsInstalled(const Json::Map& installed);

  // Where each is kept, in the order in which they are loaded.
  static constexpr const char* InstalledAppKey = "installed_app_key";
  static constexpr const char* InstalledCountKey = "installed_count_key";
  static constexpr const char* InstalledSinceLTFCountKey = "installed_since_ltf_count_key";
  static constexpr const char* AppsInstalledBeforeLFTKey = "apps_installed_before_ltf_key";
  static constexpr const char* AppsInstalledAfterLFTKey = "apps_installed_after_ltf_key";
  static constexpr const char* FirstCheckDoneKey = "first_check_done_key";

 private:
  bool IsInstalledBeforeLFT(const std::string& id);
  bool CommonInstalled(const std::string& id);
  template <class T>
  void LoadIfThere(const char* key, T& field);

  Send _sendEvent;
  Answer _answerPage;
  KeyValueStorage _storage{"installed_app_check"};
  std::vector<std::string> _alreadyInstalled;
  // Found by the first check and not missed since, and first seen after it.
  std::vector<std::string> AppsInstalledBeforeLFT, AppsInstalledAfterLFT;
  int _installedCount = 0, _installedSinceLTFCount = 0;
  bool _isFirstCheckDone = false;
};

}  // namespace webapp
