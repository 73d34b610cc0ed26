/*
 * Serves reads from a map in memory and writes the whole map to one file after changes. A setter
 * that changes something goes through `Store::Change`, which raises the revision and sets a save
 * time; the step in `Phase::Audio` starts a worker once that time has come. At pause and shutdown
 * `Flush` writes on the calling thread instead. Both ways end in the one `StoreFile`, whose lock
 * and revision keep them in order.
 */
#include "engine/device/KeyValueStore.h"

#include <mutex>

#include "engine/device/StoredMap.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Worker.h"

namespace engine::KeyValueStore {
namespace {

constexpr double SaveDelaySeconds = 0.5;
constexpr double RetrySeconds = 10;
// Other parts may still write to the store as they shut down.
constexpr int ShutdownOrder = 1000;

// Shared with the workers. A write that comes late never replaces a newer state.
class StoreFile {
 public:
  explicit StoreFile(Path path) : _path(std::move(path)) {}

  StoredMap Read() const { return ReadStoredMap(_path); }

  bool Write(const StoredMap& values, int64_t revision) try {
    std::lock_guard lock(_mutex);
    // A worker that carries revision 5 may get the lock after `Flush` has written 6. It then
    // leaves the file alone and reports success, since a newer state is already there.
    if (revision <= _revision) return true;
    ReplaceFile(_path, AsBytes(EncodeStoredMap(values)), FileAccess::OwnerOnly);
    // Raised only once the file is replaced, so a failed write can be tried again with the same
    // revision.
    _revision = revision;
    return true;
  } catch (const IoError& error) {
    Log::Error("The key-value store was not saved. {}", error.what());
    return false;
  }

 private:
  const Path _path;
  std::mutex _mutex;
  int64_t _revision = 0;
};

class Store : public Owner {
 public:
  Store() { Application::Paused().Add(this, &Store::OnPause); }

  const StoredMap& Values() const { return _values; }

  template <class Function>
  void Change(Function change) {
    change(_values);
    ++_revision;
    // Later changes keep the first time, so a steady stream of them cannot put the write off:
    // changes at 0.0 and 0.4 seconds are both due at 0.5.
    if (!_saveTime) _saveTime = Time::RealNow() + SaveDelaySeconds;
    // A paused app gets no frames, and may be killed.
    if (Application::IsPaused()) Flush();
  }

  void SaveIfDue() {
    if (_saveTime && *_saveTime <= Time::RealNow()) Save();
  }

  void Save() {
    if (!_saveTime) return;
    _saveTime = Time::RealNow();
    // While a write runs, the due time stays set, and `SaveIfDue` starts the next write after it
    // has ended.
    if (!_writing.IsRunning()) _writing = WriteOnWorker();
  }

  // Without any change the revision is 0 and nothing is written. A save time that is set stays:
  // the worker's later write ends early if this one succeeded, and makes up for it if not.
  void Flush() { _file->Write(_values, _revision); }

 private:
  void OnPause(bool paused) {
    if (paused) Flush();
  }

  Task<> WriteOnWorker() {
    // Cleared before the wait, so that a change during the write sets a new time and gets a write
    // of its own.
    _saveTime.reset();
    // The worker has its own copy of the map and a share in the file object, so it never touches
    // the store, which may change meanwhile.
    bool saved = co_await RunOnWorker([file = _file, values = _values, revision = _revision] {
      return file->Write(values, revision);
    });
    if (!saved && !_saveTime) _saveTime = Time::RealNow() + RetrySeconds;
  }

  // Must stay declared before `_values`, which is read through it during construction.
  std::shared_ptr<StoreFile> _file =
      std::make_shared<StoreFile>(Application::Launch().dataFolder / "key-values.json");
  StoredMap _values = _file->Read();
  int64_t _revision = 0;
  // Set while there are changes that no write has taken.
  std::optional<double> _saveTime;
  Task<> _writing;
};

// Plain, since an owner must not be destroyed after `main` has returned.
Store* store = nullptr;

Store& Open() {
  if (!store) store = new Store;
  return *store;
}

const FrameStep save(Phase::Audio, [] {
  if (store) store->SaveIfDue();
});
const FrameStep close(
    Phase::Shutdown,
    [] {
      if (std::unique_ptr<Store> closing{std::exchange(store, nullptr)}) closing->Flush();
    },
    ShutdownOrder);

const Json& Get(std::string_view key) {
  // Gives missing keys something that lasts to refer to, as the result is a reference.
  static const Json none;
  auto found = Open().Values().find(key);
  return found == Open().Values().end() ? none : found->second;
}

void Set(std::string_view key, Json value) {
  if (Get(key) == value) return;
  Open().Change([&](StoredMap& values) { values[std::string(key)] = std::move(value); });
}

}  // namespace

bool Has(std::string_view key) { return Open().Values().contains(key); }

std::string GetString(std::string_view key, std::string fallback) {
  const Json& value = Get(key);
  return value.IsText() ? value.AsText() : fallback;
}

int GetInt(std::string_view key, int fallback) {
  const Json& value = Get(key);
  return value.IsInteger() ? static_cast<int>(value.AsInt64()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json& value = Get(key);
  return value.IsNumber() ? value.AsFloat() : fallback;
}

void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }

void Remove(std::string_view key) {
  if (Has(key)) Open().Change([&](StoredMap& values) { values.erase(std::string(key)); });
}

void RemoveAll() {
  Open().Change([](StoredMap& values) { values.clear(); });
}

void Save() { Open().Save(); }

}  // namespace engine::KeyValueStore
