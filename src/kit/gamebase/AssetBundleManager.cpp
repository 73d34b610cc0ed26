#include "kit/gamebase/AssetBundleManager.h"

#include "engine/device/Device.h"
#include "engine/tasks/Worker.h"
#include "kit/gamebase/Files.h"

namespace GameBase {

bool AssetBundleManager::Load(const std::string& path) {
  if (mAssetBundles.contains(path) || IsLoad()) return false;
  mAssetBundlePath = path;
  Path file = Device::DataFolder() / Path(PathEx::Path2Fs(path));
  // Opening checks the pack's index, which may take a while for a large one.
  mRequest = RunOnWorker([file]() -> Bundle { return std::make_shared<const Pack>(file); });
  mRequest->IgnoreFailure();
  return true;
}

void AssetBundleManager::Update() {
  if (!mRequest || mRequest->IsRunning()) return;
  if (mRequest->Succeeded()) {
    mAssetBundles[mAssetBundlePath] = mRequest->Result();
  } else {
    Log::Warning("The pack '{}' could not be loaded", mAssetBundlePath);
  }
  LoadedEvent(*this);
  mRequest.reset();
  mAssetBundlePath.clear();
}

AssetBundleManager::Bundle AssetBundleManager::Get(const std::string& path) const {
  auto found = mAssetBundles.find(path);
  return found != mAssetBundles.end() ? found->second : nullptr;
}

void AssetBundleManager::Upload(const std::string& path) { mAssetBundles.erase(path); }

void AssetBundleManager::UploadAll() { mAssetBundles.clear(); }

}  // namespace GameBase
