// What a tap on a platform of the main menu does.
#pragma once

#include "content/items/BaseGameItem.h"
#include "shell/menu/MenuContentView.h"

namespace Common::ContentPackDownload {

class BaseMenuGamePlatform : public BaseGameItem {
 public:
  Ref<MenuContentView> ContentPlatform() const { return contentPlatform; }
  void OnClick() override {
    if (!GetIsDownloadingState()) BaseGameItem::OnClick();
  }

  Event<> ContentDownloadedAction, SceneLoadedAction;

 private:
  Ref<MenuContentView> contentPlatform;

  ENGINE_COMPONENT(BaseMenuGamePlatform, BaseGameItem, Fields(contentPlatform));
};

// Turns the ring to itself, and opens its scene if the pack is there.
class GamePlatform : public BaseMenuGamePlatform {
 public:
  Event<> SceneLoadInvoked;

 protected:
  void OnAwaken() override;
  void OnItemDownloaded() override;
  void OnItemNotDownloaded() override { ContentPlatform()->OnClick({}, false); }
  void OnSceneLoadInvoked() override;

  SceneKey sceneToLoad;
  float transitionScreenHideDelay = 0;

 private:
  // The pack ships with the app.
  bool isLocal = false;
  bool _canShowLoadingScreen = true, _canHideLoadingScreen = true;

  ENGINE_COMPONENT(GamePlatform, BaseMenuGamePlatform,
                   Fields(isLocal, sceneToLoad, (transitionScreenHideDelay, AtLeast(0)),
                          _canShowLoadingScreen, _canHideLoadingScreen, SceneLoadInvoked));
};

// Opens a lighter scene on a device with little memory. It raises none of the events.
class QualityBasedGamePlatform : public GamePlatform {
  void OnSceneLoadInvoked() override;

  SceneKey _lowQualitySceneToLoad;

  ENGINE_COMPONENT(QualityBasedGamePlatform, GamePlatform, Fields(_lowQualitySceneToLoad));
};

// An attraction of the park, as its platform needs it.
struct IBookAttraction {
  virtual bool HasFirstBook() const = 0;
  // Whether that project is on the device, in the first book's language, and needs no update.
  virtual bool IsBookReady(int projectId) const = 0;
  virtual bool IsStoreInitialized() const = 0;
};

// A book's tile, whose scenery follows the platform that it stands on.
struct IPlatformBookTile {
  virtual void SetModifiersTarget(Ref<SceneObject> platform) = 0;
};

// A platform for one book. Its attraction listens to the two actions, and downloads or opens it.
class LegacyGamePlatform : public BaseMenuGamePlatform {
 public:
  using BaseMenuGamePlatform::OnClick;
  // `call` follows whichever action is raised.
  void OnClick(const Callback<>& call);

 private:
  void OnAwaken() override;

  Ref<IBookAttraction> attraction;
  std::shared_ptr<ServerGameSingleContainerData> _singleContainerData;

  ENGINE_COMPONENT(LegacyGamePlatform, BaseMenuGamePlatform,
                   Fields(attraction, _singleContainerData));
};

}  // namespace Common::ContentPackDownload
