/*
 * Keeps the app's settings in three key-value stores, each opened when it is first used. Setters
 * for the main store go through `Write`, whose last argument decides whether the value waits in
 * memory, saves that store or saves all three. Values that belong to a scene, pack, game or book
 * get a key built from its name, by the same helper for reading and writing. The content pack
 * functions are static and reach the stores through the singleton, so it must exist before they
 * are called.
 */
#include "shell/services/preferences/UserPreferences.h"

#include "analytics/local/UnixNow.h"
#include "engine/tasks/Phase.h"
#include "formats/RecordClass.h"

namespace Utils::UserPrefs {
namespace {

// These are names in the saved data: after a change to one, the value stored under the old name is
// no longer found and the fallback is returned.
constexpr std::string_view TutorialKey = "tutorial_steps_complete";
constexpr std::string_view ViewModeKey = "view_mode";
constexpr std::string_view ViewModeDateKey = "view_mode_last_changed_date";
constexpr std::string_view StickersKey = "pasted_stickers_on_data";
constexpr std::string_view BadgeKey = "badge_count";
constexpr float UnknownSize = -1;

std::string TutorialPassKey(const std::string& scene) { return "is_pass_tutorial_" + scene; }
std::string PackStatusKey(const std::string& key) { return "is_downloaded_" + key; }
std::string PackSizeKey(const std::string& key) { return "size_of_" + key; }
// For a book, callers append the locale to the name, which gives each language its own entry.
std::string DownloadKey(const std::string& name) {
  return "is_download_" + name + "_mini_game_in_zolt";
}
std::string StartDownloadKey(const std::string& name) {
  return "is_start_download_" + name + "_mini_game_in_zolt";
}
// The version is part of the key, so an update makes each present count as not shown. Attraction
// "Wheel" in version "1.2" gives "is_present_show_attractionWheel1.2".
std::string PresentKey(const std::string& attraction) {
  return "is_present_show_attraction" + attraction + Application::Launch().version;
}
// Project 12 in "en" gives "BookDataDownloadedSizeByKey-12en".
std::string BookSizeKey(int64_t projectId, const std::string& locale) {
  return fmt::format("BookDataDownloadedSizeByKey-{}{}", projectId, locale);
}

// Ties the stored field names to the members, for both reading and writing the sticker list.
const formats::RecordClass<StickerModel> StickerClass(
    "StickerModel", {{"id", &StickerModel::id},
                     {"lastUniqueNumber", &StickerModel::lastUniqueNumber},
                     {"key", &StickerModel::key},
                     {"localPositionX", &StickerModel::localPositionX},
                     {"localPositionY", &StickerModel::localPositionY}});

// Loads the store on the first call and keeps it in the caller's pointer, so later calls get the
// same data with its unsaved changes.
Prefs::Data& Opened(std::shared_ptr<Prefs::Data>& store, std::string_view id) {
  if (!store) store = Prefs::Load(id);
  return *store;
}

// These are static and would outlive the component, so they are put back to their starting values
// at shutdown.
const FrameStep forgetRun(Phase::Shutdown, [] {
  UserPreferences::ZoltMenuScrollCurrentId = UserPreferences::FirstPlatformId;
  UserPreferences::ColoringMenuScrollCurrentId = 0;
  UserPreferences::LastScrollPositionInGame = UserPreferences::LastItemPositionInGame = 0;
  UserPreferences::MustShowByDeepLink = false;
});

}  // namespace

int UserPreferences::TutorialStepsComplete() { return UserPrefs().Get(TutorialKey, 0); }

void UserPreferences::SetTutorialStepsComplete(int steps) {
  // With 3 stored, 2 and 3 are ignored without an event, 4 is written and announced, and 0 always
  // passes.
  if (steps != 0 && steps <= TutorialStepsComplete()) return;
  Write(TutorialKey, steps, Later);
  OnTutorialStepComplete(steps);
}

bool UserPreferences::GetTutorialPass(const std::string& scene) {
  return UserPrefs().Get(TutorialPassKey(scene), false);
}

void UserPreferences::SetTutorialPass(const std::string& scene, bool value) {
  Write(TutorialPassKey(scene), value, Store);
}

// The park's look is chosen anew in each run, however the last one ended.
void UserPreferences::OnCreate() {
  Object().KeepAcrossScenes();
  // Written directly, because `SetViewMode` would also stamp a new change date.
  if (ViewMode() != 0) Write(ViewModeKey, 0, Later);
}

int UserPreferences::ViewMode() { return UserPrefs().Get(ViewModeKey, 0); }
std::string UserPreferences::ViewModeLastChangeDate() {
  return UserPrefs().Get(ViewModeDateKey, "");
}

void UserPreferences::SetViewMode(int mode) {
  std::tm now = VelmoCore::Analytics::LocalNow();
  char date[32];
  std::strftime(date, sizeof date, "%m/%d/%Y %H:%M:%S", &now);
  // Left in memory here, since the next write saves everything and brings mode and date to disk
  // together.
  Write(ViewModeKey, mode, Later);
  Write(ViewModeDateKey, std::string(date), All);
}

std::vector<StickerModel> UserPreferences::PastedStickers() {
  return StickerClass.FromArray(UserPrefs()[StickersKey]);
}

// Replaces the whole stored list, so a caller adding one sticker must pass the earlier ones too.
void UserPreferences::SetPastedStickers(const std::vector<StickerModel>& stickers) {
  Log::Info("Saving pasted fu**ing stickers{}", stickers.size());
  Write(StickersKey, StickerClass.ToArray(stickers), All);
  Log::Info("Saved successful pasted fu**ing stickers{}", stickers.size());
}

int UserPreferences::BadgeCount() { return UserPrefs().Get(BadgeKey, 0); }

// Sets no upper limit itself; the cap of 99 is applied in `OnDownloadBook`.
void UserPreferences::SetBadgeCount(int count) {
  if (count != BadgeCount()) Write(BadgeKey, count, Later);
}

bool UserPreferences::GetStatusOfContentPacks(const std::string& key) {
  return Instance()->UserPrefs().Get(PackStatusKey(key), false);
}

void UserPreferences::SetStatusOfContentPacks(const std::string& key, bool value) {
  Instance()->Write(PackStatusKey(key), value, Store);
}

float UserPreferences::GetCachedSizeOfContentPack(const std::string& key) {
  return Instance()->UserPrefs().Get(PackSizeKey(key), UnknownSize);
}

void UserPreferences::SetCachedSizeOfContentPack(const std::string& key, float size) {
  Instance()->Write(PackSizeKey(key), size, Store);
}

float UserPreferences::GetCachedBookSize(int64_t projectId, const std::string& locale) {
  return BookPrefs().Get(BookSizeKey(projectId, locale), UnknownSize);
}

// Goes to the book store without `Write`, so the size stays in memory until the next full save.
void UserPreferences::SetBookSizeToCache(int64_t projectId, const std::string& locale, float size) {
  BookPrefs().Set(BookSizeKey(projectId, locale), size);
}

bool UserPreferences::GetIsDownloadCurrentGame(const std::string& name) {
  return UserPrefs().Get(DownloadKey(name), false);
}

void UserPreferences::SetIsDownloadCurrentGame(const std::string& name, bool value) {
  Write(DownloadKey(name), value, All);
}

bool UserPreferences::GetIsStartDownloadCurrentGame(const std::string& name) {
  return UserPrefs().Get(StartDownloadKey(name), false);
}

void UserPreferences::SetStartDownloadCurrentGame(const std::string& name, bool value) {
  Write(StartDownloadKey(name), value, All);
}

bool UserPreferences::GetIsPresentShowedByAttraction(const std::string& attraction) {
  return UserPrefs().Get(PresentKey(attraction), false);
}

void UserPreferences::SetIsPresentShowedByAttraction(const std::string& attraction) {
  Write(PresentKey(attraction), true, All);
}

Prefs::Data& UserPreferences::UserPrefs() { return Opened(_userPrefs, "user-prefs"); }
Prefs::Data& UserPreferences::BookPrefs() { return Opened(_bookPrefs, "user-book-prefs"); }
Prefs::Data& UserPreferences::StorePrefsBrio() {
  return Opened(_storePrefsBrio, "store-prefs-brio");
}

// The accessors open a store that has not been used yet, so a full save may also load.
void UserPreferences::Save() {
  UserPrefs().Save();
  BookPrefs().Save();
  StorePrefsBrio().Save();
}

int UserPreferences::UnixTimeNow() { return static_cast<int>(VelmoCore::Analytics::UnixNow()); }

void UserPreferences::OnPause(bool paused) {
  // Comes before the boat is looked at, so the data is saved even with no boat or during a
  // scripted move.
  if (paused) SaveWithDefaults();
  // During a scripted move neither pausing nor resuming changes the boat. Otherwise a pause stops
  // it and blocks touches, and resuming accepts them again.
  if (!BoatDrag || onMove) return;
  if (paused) BoatDrag->StopMove();
  BoatDrag->SetAcceptsTouches(!paused);
}

// The new value can be read at once in every case. `Store` then saves "user-prefs" alone, `All`
// saves the three stores, and `Later` leaves it to the next save.
void UserPreferences::Write(std::string_view key, Prefs::Value value, Saves saves) {
  UserPrefs().Set(key, std::move(value));
  if (saves == Store) UserPrefs().Save();
  if (saves == All) Save();
}

// Runs on pause, disable and quit, which is when `Later` values reach the disk at the latest.
void UserPreferences::SaveWithDefaults() {
  Save();
  Prefs::Save();
}

}  // namespace Utils::UserPrefs
