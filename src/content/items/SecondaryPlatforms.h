// The tiles of a game's own menu.
#pragma once

#include "content/items/BaseGameItem.h"

namespace Common::ContentPackDownload {

class BaseSecondaryMenuGamePlatform : public BaseGameItem {
 protected:
  void OnAwaken() override {
    if (_isLocal) MarkDownloaded();
  }

 private:
  // The pack is on the device whenever this tile is.
  bool _isLocal = false;

  ENGINE_COMPONENT(BaseSecondaryMenuGamePlatform, BaseGameItem, Fields(_isLocal));
};

// Opens a scene that instantiates `GlobalSceneManager::LoadableAsset`, and that must then hide the
// loading screen itself.
class GamePlatformWithLoadableAsset : public BaseSecondaryMenuGamePlatform {
 protected:
  void OnItemDownloaded() override;
  void OnSceneLoadInvoked() override;
  virtual void SendSubGameTapEvent();

 private:
  SceneKey _sceneToLoad;
  TemplateKey _assetToLoad;
  float delay = 1;

  ENGINE_COMPONENT(GamePlatformWithLoadableAsset, BaseSecondaryMenuGamePlatform,
                   Fields(_sceneToLoad, _assetToLoad, (delay, AtLeast(0))));
};

// Its tiles share one sub-game type, so each reports its own name as part of it.
class SortingGamePlatformWithLoadableAsset : public GamePlatformWithLoadableAsset {
  void SendSubGameTapEvent() override;

  ENGINE_COMPONENT(SortingGamePlatformWithLoadableAsset, GamePlatformWithLoadableAsset);
};

}  // namespace Common::ContentPackDownload
