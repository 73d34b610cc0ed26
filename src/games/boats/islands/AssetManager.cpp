/*
 * Keeps one shared download per label in a registry. TryGetAsset returns the registered entry or
 * creates one, Download starts it, and Completed takes it out again, so a later request gets a new
 * object.
 */
#include "games/boats/islands/AssetManager.h"

namespace Boats {

namespace Delivery = engine::Delivery;

void AssetManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

// Only finds or makes the object; the caller still has to call Download.
std::shared_ptr<DownloadableAsset> AssetManager::TryGetAsset(const std::string& label) {
  if (auto found = allLoadingAssets.find(label); found != allLoadingAssets.end())
    return found->second;
  return DownloadableAsset::Create(label);
}

void AssetManager::AssetIsDownloaded(const std::string& label, std::function<void(bool)> result) {
  // The label is copied into the callback, since the caller's string may be gone by the time it
  // runs.
  CallAfter(0, [label, result = std::move(result)] {
    const bool downloaded = Delivery::DownloadSize(label) == 0;
    Log::Info("*** {} is downloaded {}", label, downloaded ? "True" : "False");
    if (result) result(downloaded);
  });
}

std::shared_ptr<DownloadableAsset> DownloadableAsset::Create(std::string label) {
  std::shared_ptr<DownloadableAsset> made(new DownloadableAsset(std::move(label)));
  // An entry already registered under the label stays, and the new object is then returned
  // unregistered.
  if (AssetManager::Instance)
    AssetManager::Instance->allLoadingAssets.try_emplace(made->_assetLabelReference, made);
  return made;
}

void DownloadableAsset::Download() {
  if (_isDownloading) return;
  // The manager runs the waiting coroutine, so without it nothing is started and `_isDownloading`
  // stays false.
  if (!AssetManager::Instance) {
    Log::Error("No AssetManager to download {}", _assetLabelReference);
    return;
  }
  _isDownloading = true;
  _downloadOperation = Delivery::Download(_assetLabelReference);
  AssetManager::Instance->StartRoutine(Await());
}

Task<> DownloadableAsset::Await() {
  // Kept alive until it has finished, whoever else lets go of it.
  std::shared_ptr<DownloadableAsset> self = shared_from_this();
  try {
    // An exception is swallowed because Completed must run either way; it reads the outcome from
    // the operation itself.
    co_await _downloadOperation.Completion();
  } catch (...) {
  }
  Completed();
}

// Listeners are called before the entry is erased, so a TryGetAsset made inside the callback still
// finds this object.
void DownloadableAsset::Completed() {
  _isDownloading = false;
  if (onDownloadComplete) onDownloadComplete();
  const std::string failure = _downloadOperation.Failure();
  Log::Info("*** Download {} operation status is {}", _assetLabelReference,
            failure.empty() ? "Succeeded" : "Failed: " + failure);
  if (AssetManager::Instance) {
    auto& registry = AssetManager::Instance->allLoadingAssets;
    // The pointer is compared too, so an unregistered duplicate cannot remove another object's
    // entry.
    if (auto found = registry.find(_assetLabelReference);
        found != registry.end() && found->second.get() == this)
      registry.erase(found);
  }
}

void DownloadableAsset::GetRemainSize(const std::function<void(int64_t)>& onGetSizeComplete) const {
  if (onGetSizeComplete) onGetSizeComplete(Delivery::DownloadSize(_assetLabelReference));
}

}  // namespace Boats
