/*
 * Opens a preferences store for the book and writes it back on pause, on unloading and on
 * destruction.
 */
#include "bookplayer/model/SettingsBehaviour.h"

namespace BookPlayer {

void SettingsBehaviour::Initialize() {
  constexpr std::string_view UnfitForFileNames("/\\\0", 3);
  std::string uuid = data.Get("uuid", "");
  if (!uuid.empty() && uuid.find_first_of(UnfitForFileNames) == uuid.npos) {
    settings = Prefs::Load("app-" + uuid);
  }
  if (!settings) settings = Prefs::Load("book-player");
}

void SettingsBehaviour::UnloadSettings() {
  // The exchange clears `settings` before saving, so OnDestroy does not save the same store again.
  if (settings) std::exchange(settings, nullptr)->Save();
}

void SettingsBehaviour::OnPause(bool paused) {
  if (paused && settings) settings->Save();
}

void SettingsBehaviour::OnDestroy() {
  if (settings) settings->Save();
  OnDestroyed();
}

}  // namespace BookPlayer
