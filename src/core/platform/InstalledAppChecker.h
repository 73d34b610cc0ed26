#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VelmoCore::Utils::AppChecker {

struct InstalledAppChecker {
  // The short names of the maker's other apps, each with its package.
  using AppTable = std::vector<std::pair<std::string, std::string>>;
  static const AppTable AppIdCheck, AppIdCheckMoreAppOnly;

  static bool CheckInstallApp(const std::string& idApp);
};

}  // namespace VelmoCore::Utils::AppChecker
