#include "core/storage/FileStorage.h"

namespace {

const Path& Checked(const std::optional<Path>& path) {
  if (!path) throw IoError("A storage key leads out of the storage's folder");
  return *path;
}

}  // namespace

Task<> FileStorage::SaveDataAsync(std::string key, Json data) {
  return _taskQueue.Enqueue([path = GetFullPath(key), data = std::move(data)] {
    Guarded("a file storage's save", nullptr, [&] {
      if (data.IsNull()) {
        std::filesystem::remove(Checked(path));
      } else {
        ReplaceFile(Checked(path), AsBytes(data.Dump()));
      }
    });
  });
}

Task<Json> FileStorage::LoadDataAsync(std::string key) {
  return _taskQueue.Enqueue([path = GetFullPath(key)] {
    Json data;
    Guarded("a file storage's load", nullptr,
            [&] { data = Json::Parse(ReadTextFile(Checked(path))); });
    return data;
  });
}

bool FileStorage::IsExists(const std::string& key) const {
  std::optional<Path> path = GetFullPath(key);
  std::error_code ignored;
  return path && is_regular_file(*path, ignored);
}

std::optional<Path> FileStorage::GetFullPath(const std::string& key) const {
  return PathInside(_config.PersistentDataPath, _config.Prefix + key);
}
