// Marks on tiles whose content the child has not seen. Whether an item is new is decided once in a
// version of the app, and it stays new through later versions until it is entered.
#pragma once

#include "content/marks/NewContentItemView.h"
#include "content/marks/NewContentPreferences.h"
#include "content/marks/ServerGameContainerData.h"

namespace Common::NewContentMarking {

class BaseNewContentItem : public Component {
 public:
  GamesType GameType() const { return newContentData._gameType; }
  bool IsNew() const { return newContentData.IsNew; }
  bool IsInitialized() const { return _isInitialized; }

  // The first frame does this unless somebody has before.
  void Initialize();
  // The child opens the content. The view stays as it is.
  virtual void OnEntered();

 protected:
  virtual void OnStarted() {}
  virtual void OnInitialized() {}
  // Called only while the name is empty.
  virtual void SetAssetName() = 0;
  virtual bool GetInitialState() const;
  void InitData();

  bool isNewForCurrentVersion = false;
  NewContentData newContentData;
  Ref<NewContentItemView> view;

 private:
  void OnFirstFrame() final;

  bool _isInitialized = false;

  ENGINE_COMPONENT(BaseNewContentItem, Component,
                   Fields(isNewForCurrentVersion, newContentData, view), Operations(OnEntered));
};

// On a platform of the main menu, whose marker makes its entrance once in a version.
class NewContentGamePlatform : public BaseNewContentItem {
 public:
  void Animate() { AnimateMarker(); }
  // Tells whether it did so now, which is once at the most.
  bool TryAnimate() { return !_isAnimated && (_isAnimated = AnimateMarker()); }

 private:
  void OnStarted() override;
  void SetAssetName() override;
  bool AnimateMarker();

  std::shared_ptr<ServerGameSingleContainerData> _singleContainerData;
  bool _isAnimated = false;

  ENGINE_COMPONENT(NewContentGamePlatform, BaseNewContentItem, Fields(_singleContainerData),
                   Operations(Animate));
};

// On a tile of a game's own menu.
class NewContentSecondaryItem : public BaseNewContentItem {
 protected:
  void SetAssetName() override { newContentData.AssetName = Object().Name(); }
  virtual void OnDestroyed() {}

 private:
  void OnDestroy() final { OnDestroyed(); }

  ENGINE_COMPONENT(NewContentSecondaryItem, BaseNewContentItem);
};

// On a book's tile, whose shelf says which book it is right after making it.
class NewContentLegacyItem : public NewContentSecondaryItem {
 public:
  void ReinitializeData(int id, bool isNew);

 private:
  ENGINE_COMPONENT(NewContentLegacyItem, NewContentSecondaryItem);
};

// Knows which books are new in this version.
class NewProjectsConfigurator : public Component {
 public:
  bool IsNew(int id) const {
    return _serverGameMultiContainerData && _serverGameMultiContainerData->Contains(id);
  }

 private:
  std::shared_ptr<ServerGameMultiContainerData> _serverGameMultiContainerData;

  ENGINE_COMPONENT(NewProjectsConfigurator, Component, Fields(_serverGameMultiContainerData));
};

}  // namespace Common::NewContentMarking
