#pragma once

#include <string>

#include "core/async/TaskQueue.h"
#include "engine/Engine.h"

// Keeps values as JSON under keys, and never fails: errors are logged, and then a save is dropped
// and a load gives the type's default. A value is anything with a `Codec`; saving null or an empty
// optional removes it. Without a key, the full name of the value's type serves as one.
//
// What has been started runs to its end, whatever the token says.
class IStorage {
 public:
  virtual ~IStorage() = default;

  template <HasCodec T>
  Task<> SaveAsync(const T& data, CancellationToken = {}) {
    return SaveAsync(KeyOf<T>(), data);
  }
  template <HasCodec T>
  Task<> SaveAsync(std::string key, const T& data, CancellationToken = {}) {
    return SaveDataAsync(std::move(key), ToJson(data));
  }

  template <HasCodec T>
  Task<T> LoadAsync(CancellationToken = {}) {
    return LoadAsync<T>(KeyOf<T>());
  }
  template <HasCodec T>
  Task<T> LoadAsync(std::string key, CancellationToken = {}) {
    return Convert<T>(LoadDataAsync(std::move(key)));
  }

  // These answer at once, without waiting for saves.
  template <class T>
  Task<bool> IsExistsAsync(CancellationToken = {}) {
    return IsExistsAsync(KeyOf<T>());
  }
  Task<bool> IsExistsAsync(const std::string& key, CancellationToken = {}) {
    return Completed(IsExists(key));
  }

 private:
  virtual Task<> SaveDataAsync(std::string key, Json data) = 0;
  // Null when it cannot be read.
  virtual Task<Json> LoadDataAsync(std::string key) = 0;
  virtual bool IsExists(const std::string& key) const = 0;

  template <class T>
  static std::string KeyOf() {
    return ReplaceAll(QualifiedName(typeid(T)), "::", ".");
  }

  template <class T>
  static Task<T> Convert(Task<Json> loading) {
    Json data = co_await loading;
    T value{};
    if (!data.IsNull()) Guarded("a stored value", nullptr, [&] { value = FromJson<T>(data); });
    co_return value;
  }
};

struct StorageConfig {
  // Put before every key to make its file's name.
  std::string Prefix;
  Path PersistentDataPath;
};

// A file for each key, read and written off the main thread in the order of the calls.
class FileStorage : public Owner, public IStorage {
 public:
  explicit FileStorage(StorageConfig config) : _config(std::move(config)) {}

 private:
  Task<> SaveDataAsync(std::string key, Json data) override;
  Task<Json> LoadDataAsync(std::string key) override;
  bool IsExists(const std::string& key) const override;

  std::optional<Path> GetFullPath(const std::string& key) const;

  StorageConfig _config;
  TaskQueue _taskQueue;
};
