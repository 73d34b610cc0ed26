#include "content/items/GameItemButtons.h"
#include "content/items/INuboTile.h"

using Common::ContentPackDownload::GameItemSpriteButtons;

// Has the buttons beside it show the lock and the download arrow of the book tile below it.
class NuboButtonsInitializer : public Component {
  void OnFirstFrame() override {
    Ref<INuboTile> tile = Object().GetComponentInChildren<INuboTile>();
    if (!tile) return;
    if (!_buttons) _buttons = GetComponent<GameItemSpriteButtons>();
    _buttons->SetLockObject(tile->LockObject());
    _buttons->SetDownloadObject(tile->AllowDownloadObject());
    _buttons->SetLockAdditive(tile->LockAdditive());
    _buttons->SetDownloadAdditive(tile->DownloadAdditive());
  }

  Ref<GameItemSpriteButtons> _buttons;

  ENGINE_COMPONENT(NuboButtonsInitializer, Component, Fields(_buttons));
};
