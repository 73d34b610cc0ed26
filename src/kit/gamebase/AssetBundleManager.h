// Loads content packs from files, one at a time, and keeps them by path until they are let go.
//
//   if (bundles.Load(path)) bundles.LoadedEvent.Add(this, &Shop::OnBundle);
//   ... once a frame: bundles.Update();
//
// A pack that could not be opened still raises `LoadedEvent`; `Get` then gives none.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Pack.h"
#include "kit/gamebase/DistinctEvent.h"

namespace GameBase {

class AssetBundleManager {
 public:
  using Bundle = std::shared_ptr<const Pack>;

  // False when that path is loaded already or another load is under way. A relative path lies in
  // the persistent data folder.
  bool Load(const std::string& path);
  // Files a load that has finished and tells of it; the handlers still see `IsLoad`.
  void Update();
  bool IsLoad() const { return mRequest.has_value(); }
  // 0 to 1; 1 while idle.
  float Progress() const { return IsLoad() ? 0.f : 1.f; }
  Bundle Get(const std::string& path) const;
  // Lets go of that pack and of what was read from it.
  void Upload(const std::string& path);
  void UploadAll();

  DistinctEvent<AssetBundleManager&> LoadedEvent;

 private:
  std::map<std::string, Bundle> mAssetBundles;
  std::optional<Task<Bundle>> mRequest;
  std::string mAssetBundlePath;
};

}  // namespace GameBase
