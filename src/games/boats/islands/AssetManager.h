// Content that the boats game fetches by label: whether a label's packs are on the device, how much
// of them is left to fetch, and one download a label however many ask for it at once. The packs
// are fetched and checked as every other download of the app is.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/delivery/Downloads.h"

namespace Boats {

class DownloadableAsset;

class AssetManager : public Component {
 public:
  static inline Ref<AssetManager> Instance;

  // The label's download in flight, or a new one.
  std::shared_ptr<DownloadableAsset> TryGetAsset(const std::string& label);
  // Answers on the next frame whether all of the label's content is on the device.
  void AssetIsDownloaded(const std::string& label, std::function<void(bool)> result);
  bool IsRegistered(const std::string& label) const { return allLoadingAssets.contains(label); }

 private:
  friend class DownloadableAsset;

  void OnCreate() override { Instance = this; }
  void OnDestroy() override;

  std::map<std::string, std::shared_ptr<DownloadableAsset>, std::less<>> allLoadingAssets;

  ENGINE_COMPONENT(AssetManager, Component);
};

// One label's download, known to the scene's `AssetManager` until it has finished.
class DownloadableAsset : public std::enable_shared_from_this<DownloadableAsset> {
 public:
  // Registers itself; go through `AssetManager::TryGetAsset` for a label that may have one.
  static std::shared_ptr<DownloadableAsset> Create(std::string label);

  // Nothing while this one's download runs.
  void Download();
  void GetRemainSize(const std::function<void(int64_t)>& onGetSizeComplete) const;

  bool IsDownloading() const { return _isDownloading; }
  const std::string& AssetName() const { return _assetLabelReference; }
  const engine::Delivery::Download& DownloadOperation() const { return _downloadOperation; }

  // Raised when the download has finished, however it went.
  std::function<void()> onDownloadComplete;

 private:
  explicit DownloadableAsset(std::string label) : _assetLabelReference(std::move(label)) {}
  Task<> Await();
  void Completed();

  bool _isDownloading = false;
  engine::Delivery::Download _downloadOperation;
  std::string _assetLabelReference;
};

}  // namespace Boats
