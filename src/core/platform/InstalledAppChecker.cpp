/*
 * Builds two tables of short names and packages from one list, and asks the phone whether a given
 * package is installed.
 */
#include "core/platform/InstalledAppChecker.h"

#include "engine/Engine.h"
#include "engine/device/Phone.h"

namespace VelmoCore::Utils::AppChecker {
namespace {

// Those that "more apps" may offer come first.
constexpr const char* OtherApps[] = {"vehicles", "colouring", "dinosaurs", "music",    "alphabet",
                                     "numbers",  "shapes",    "cooking",   "farm",     "trains",
                                     "space",    "planes",    "boats",     "dressing", "puzzles",
                                     "tales",    "lullabies", "doctor",    "magic"};
// Counts from the front of the list, so the shorter table ends with "space". Inserting a name
// before that point pushes another one out.
constexpr size_t MoreAppsCount = 11;

InstalledAppChecker::AppTable TableOf(std::span<const char* const> names) {
  InstalledAppChecker::AppTable table;
  for (std::string name : names) table.emplace_back(name, "com.zolt." + name);
  return table;
}

}  // namespace

// Both tables are filled during static initialisation, so a static initialiser in another source
// file cannot rely on them.
const InstalledAppChecker::AppTable InstalledAppChecker::AppIdCheck = TableOf(OtherApps);
const InstalledAppChecker::AppTable InstalledAppChecker::AppIdCheckMoreAppOnly =
    TableOf({OtherApps, MoreAppsCount});

bool InstalledAppChecker::CheckInstallApp(const std::string& idApp) {
  if (!idApp.empty()) return Phone::IsAppInstalled(idApp);
  Log::Warning("[Utils Module], InstalledAppChecker is empty app id");
  return false;
}

}  // namespace VelmoCore::Utils::AppChecker
