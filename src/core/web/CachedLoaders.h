// Keeps downloaded documents and pictures on the device, to be shown offline.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/connectivity/InternetChecker.h"
#include "engine/describe/ForgivingReader.h"
#include "engine/render/Texture.h"

namespace VelmoCore::Utils::LocalLoaders {

// One BOR file for each key, in a folder of the persistent data folder.
class CacheJsonLoader {
 public:
  explicit CacheJsonLoader(std::string directoryFolderName);

  // Throws `IoError` for a key that would lead out of the folder.
  Path GetTemporaryCachePathByPlatform(const std::string& key) const;
  static void CreateDirectory(const Path& path);

  // Calls nothing when there is no sound copy, and passes none for a copy that is not a table.
  template <class T>
  void LoadLocalData(const std::string& key, std::invocable<std::optional<T>> auto onUpdate) const {
    if (std::optional<Json> data = Load(key)) onUpdate(SalvageFromJson<T>(*data));
  }

  template <class T>
  void SaveDataInCacheFile(const std::string& key, const T& data) const {
    Save(key, ToJson(data));
  }

 private:
  std::optional<Json> Load(const std::string& key) const;
  void Save(const std::string& key, const Json& data) const;

  std::string _directoryFolderName;
  Path _dataPath;
};

// Fetches each picture once, to a path inside the persistent data folder. Failures are logged.
class TextureDownloader : public Owner {
 public:
  // Paths with their addresses, fetched one after another.
  Task<> StartLoadPack(std::vector<std::pair<Path, std::string>> imageProps);
  Task<> LoadTexture(std::string urlToDownload, Path pathToSave);

 private:
  static void SaveTexture(ByteView data, const Path& path);
  static void SendError(std::string_view message) { Log::Error("{}", message); }

  InternetConnection::InternetChecker _internetChecker;
};

}  // namespace VelmoCore::Utils::LocalLoaders

namespace VelmoCore::UtilsLocal::LocalLoad {

struct LoadTextureFromCache {
  // Null without a file; a file that is no picture gives one blank pixel.
  static std::shared_ptr<Texture> GetTextureByPath(const Path& path);
};

}  // namespace VelmoCore::UtilsLocal::LocalLoad

namespace VelmoCore::Utils::LocalLoad {

struct LoadTextureFromCache {
  // Decodes on a worker. Null for an empty path; fails when there is no picture there.
  static Task<std::shared_ptr<Texture>> GetTextureByPath(Path path);
};

}  // namespace VelmoCore::Utils::LocalLoad
