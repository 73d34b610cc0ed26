// Loading by key what may have to be downloaded first:
//
//   _picture = Delivery::Instantiate(_pictureKey, {.parent = _frame});
//   Ref<SceneObject> picture = co_await _picture;
//   _picture.Release();
//
// What is known to be on the device loads at once through `Assets`, `Scenes` and `Instantiate`.
#pragma once

#include "engine/base/Log.h"
#include "engine/delivery/Downloads.h"
#include "engine/scene/Template.h"

namespace engine::Delivery {

// One load, which is never done before the next frame. Copies share it.
template <class T>
class Handle {
 public:
  // Not valid.
  Handle() = default;
  // Calls `make` when the download has succeeded.
  Handle(std::string key, std::string_view kind, std::function<T()> make)
      : _load(std::make_shared<Load>(std::move(key))) {
    _load->task = Run(_load, Download(_load->key, kind), std::move(make));
  }

  // False once it has been released.
  bool IsValid() const { return _load && !_load->released; }
  bool IsDone() const { return !_load || _load->task.IsDone(); }
  bool Succeeded() const { return IsValid() && _load->task.Succeeded(); }
  // None unless it has succeeded.
  T Result() const { return _load ? _load->value : T(); }
  // The message of its failure, or nothing. A failure that nobody asks for or awaits is logged.
  std::string Failure() const { return _load ? FailureOf(_load->task) : ""; }
  std::string Key() const { return _load ? _load->key : ""; }

  // Throws its failure, or `Cancelled` if it is released first.
  Task<T> Completion() const { return Complete(*this); }
  auto operator co_await() const { return Completion().operator co_await(); }

  // Called when it has succeeded or failed, or at once if it has already; `IsDone` is true by then.
  void OnCompleted(Callback<const Handle&> callback) const { Notify(*this, std::move(callback)); }

  // Lets go of an asset, destroys an instance, and ends a load that is not done. Merely dropping
  // all copies of the handle leaves an instance where it is.
  void Release() const {
    if (!IsValid()) return;
    _load->released = true;
    if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
      if (_load->value) _load->value->Destroy();
    }
    _load->value = {};
    _load->task.Stop();
  }

 private:
  struct Load {
    std::string key;
    Task<> task;
    T value{};
    bool released = false;
  };

  static Task<> Run(std::shared_ptr<Load> load, Download download, std::function<T()> make) {
    // If this load is released first, nobody is left to care.
    download.Completion().IgnoreFailure();
    co_await download;
    load->value = make();
    // An instance's own hooks may have released it.
    if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
      if (load->released && load->value) std::exchange(load->value, {})->Destroy();
    }
  }

  static Task<T> Complete(Handle handle) {
    if (handle.IsValid()) co_await handle._load->task;
    if (!handle.IsValid()) throw Cancelled();
    co_return handle.Result();
  }

  static Task<> Notify(Handle handle, Callback<const Handle&> callback) {
    try {
      co_await handle;
    } catch (const Cancelled&) {
      co_return;
    } catch (const std::exception& error) {
      Log::Error("'{}' was not loaded. {}", handle.Key(), error.what());
    }
    callback(handle);
  }

  std::shared_ptr<Load> _load;
};

template <class T>
using AssetHandle = Handle<std::shared_ptr<T>>;
using InstanceHandle = Handle<Ref<SceneObject>>;

template <std::derived_from<Asset> T>
AssetHandle<T> LoadAsset(std::string key) {
  return {key, T::Kind, [key] { return Assets::Load<T>(key); }};
}
template <class T>
AssetHandle<T> LoadAsset(const AssetKey<T>& key) {
  return LoadAsset<T>(key.key);
}

// It is cancelled if the parent is destroyed in the meantime, or, without a parent, if the active
// scene is unloaded first.
InstanceHandle Instantiate(std::string key, Placement placement = {});
inline InstanceHandle Instantiate(const TemplateKey& key, Placement placement = {}) {
  return Instantiate(key.key, std::move(placement));
}

// Finishes where a `SceneLoad` does. If it fails, the old scenes stay as they were.
Task<Ref<Scene>> LoadScene(std::string key, LoadMode mode = LoadMode::Single);

}  // namespace engine::Delivery
