// The level files of the three level games, in "levels" under the data folder. At each start they
// are fetched from the content server, or copied from the reserve that the pack ships.
#pragma once

#include <functional>
#include <string>

#include "games/shapes/Config.h"
#include "kit/gamebase/GameBase.h"

namespace Shapes {

struct LevelFile {
  const char* name;
  const char* temporary;
  const char* reserve;
  std::string Config::* url;
};

inline const LevelFile LevelFiles[] = {
    {"colors.xml", "colors.tmp", "Reserve/colors.bytes", &Config::ColorGameUrl},
    {"sizes.xml", "sizes.tmp", "Reserve/sizes.bytes", &Config::SizeGameUrl},
    {"names.xml", "names.tmp", "Reserve/names.bytes", &Config::NameGameUrl},
};

class LevelDownloader {
 public:
  static constexpr const char* LevelsDir = "levels";

  LevelDownloader(Engine::RoutineManager& routines, Engine::DownloadManager& downloads,
                  const Config& config)
      : _routines(routines), _downloads(downloads), _config(config) {}

  static std::string LevelsPath();
  // Starts the three downloads side by side; the done action runs once after the last, however
  // each ended.
  LevelDownloader& DownloadFiles();
  LevelDownloader& OnDone(std::function<void()> action);

 private:
  Engine::RoutinePtr DownLoadFile(std::string url, std::string fileName, std::string temporary);

  Engine::RoutineManager& _routines;
  Engine::DownloadManager& _downloads;
  const Config& _config;
  int _downloadingFileCount = 0;
  std::function<void()> _doneAction;
};

namespace LevelsRestorer {
// Copies every reserve copy over its level file.
void RestoreFiles();
// Copies a reserve copy only where there is no level file.
void TryRestoreFiles();
}  // namespace LevelsRestorer

}  // namespace Shapes
