/*
 * Keeps the level files in the data folder filled, either from the network or from the reserve
 * copies. `DownloadFiles` starts one coroutine per entry of `LevelFiles`; each fetches into a
 * temporary file and renames it over the level file on success. The coroutines share a count of
 * running downloads, and the one that brings it to zero runs the done action. The restorer needs
 * no network and copies the reserves synchronously.
 */
#include "games/shapes/Levels.h"

#include <system_error>

#include "engine/device/Device.h"

namespace Shapes {

namespace {

std::string LevelPath(const char* name) {
  return Engine::PathEx::Combine(LevelDownloader::LevelsPath(), name);
}

// Uses the overload that reports through an error code, so a folder that cannot be made does not
// throw here; the same holds for `Exists`, where an error counts as absent.
void MakeLevelsFolder() {
  std::error_code ignored;
  std::filesystem::create_directories(LevelDownloader::LevelsPath(), ignored);
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

std::string LevelDownloader::LevelsPath() {
  return Engine::PathEx::Combine(Device::DataFolder().string(), LevelsDir);
}

LevelDownloader& LevelDownloader::DownloadFiles() {
  _downloadingFileCount = 0;
  for (const LevelFile& file : LevelFiles) {
    // `file.url` is a pointer to a member of `Config`, so `_config.*file.url` picks the address
    // that belongs to this file.
    _routines.Start(DownLoadFile(Config::AddressOf(_config.*file.url), file.name, file.temporary));
  }
  return *this;
}

LevelDownloader& LevelDownloader::OnDone(std::function<void()> action) {
  _doneAction = std::move(action);
  return *this;
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first `co_yield`.
Engine::RoutinePtr LevelDownloader::DownLoadFile(std::string url, std::string fileName,
                                                 std::string temporary) {
  co_yield nullptr;
  MakeLevelsFolder();
  std::string temporaryPath = LevelPath(temporary.c_str()), levelPath = LevelPath(fileName.c_str());
  std::error_code error;
  // Clears what an interrupted run may have left under the temporary name, so that only this
  // download's data can be renamed into place.
  std::filesystem::remove(temporaryPath, error);
  ++_downloadingFileCount;
  // A download that cannot be started counts as failed, so that the count still comes down.
  if (Engine::DownLoader* loader = _downloads.Download(url, temporaryPath)) {
    co_yield loader->WaitWhenDone();
    // The finished file takes the old one's place at once: a failure leaves the old one whole.
    if (!loader->IsFail()) {
      std::filesystem::rename(temporaryPath, levelPath, error);
      if (error) Log::Warning("Url={} Error={}", url, error.message());
    }
  }
  // Drops a partial file after a failure. After a successful rename nothing is left under this
  // name, and the call does nothing.
  std::filesystem::remove(temporaryPath, error);
  if (--_downloadingFileCount == 0) {
    // The action is taken out of the member before it is called, so it cannot run twice and may
    // itself set a new one through `OnDone`.
    if (auto action = std::exchange(_doneAction, nullptr)) action();
  }
}

void LevelsRestorer::RestoreFiles() {
  MakeLevelsFolder();
  Log::Info("Levels Directory '{}' Exist = {}", LevelDownloader::LevelsPath(),
            Exists(LevelDownloader::LevelsPath()));
  for (const LevelFile& file : LevelFiles) {
    Engine::FileEx::Copy(file.reserve, LevelPath(file.name));
    Log::Info("{} Exist = {}", LevelPath(file.name), Exists(LevelPath(file.name)));
  }
}

void LevelsRestorer::TryRestoreFiles() {
  MakeLevelsFolder();
  for (const LevelFile& file : LevelFiles) {
    // Only existence is checked, so a level file that is already there is kept, whatever its
    // content.
    if (Exists(LevelPath(file.name))) continue;
    Log::Info("Try Restore {}", file.name);
    Engine::FileEx::Copy(file.reserve, LevelPath(file.name));
  }
}

}  // namespace Shapes
