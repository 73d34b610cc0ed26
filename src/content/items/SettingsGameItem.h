#pragma once

#include "content/items/BaseGameItem.h"

namespace Common::ContentPackDownload {

// A row of the parents' list: shows a pack's size, and downloads it on a tap.
class SettingsGameItem : public BaseGameItem {
 public:
  // In MiB; -1 before the pack's first download.
  float CachedSize() const;
  void OnClick() override;

 protected:
  void SetCurrentState(GameState state, bool isDownloaded) override {
    ShowState(state, isDownloaded);
  }
  void OnStarted() override;
  void OnItemClicked() override { AfterClick(); }

  Ref<TextBlock> sizeText;

 private:
  void OnSizeReceived(const std::string& key, float size);
  void OnDeletedGame();

  ENGINE_COMPONENT(SettingsGameItem, BaseGameItem, Fields(sizeText));
};

}  // namespace Common::ContentPackDownload
