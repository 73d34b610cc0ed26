// What the downloads list does for a row of books: a delete toggle that schedules the books'
// removal with the packs' deletions, and the texts that tell how much space a row takes.
#pragma once

#include "content/items/SettingsGameItem.h"
#include "content/zip/SettingsBookRows.h"
#include "shell/parents/downloads/ContentDeletion.h"

// Removes the downloaded books of a row: each stops downloading, leaves the queue and its files,
// and its progress goes back to 0. Without a book list of its own it takes the row's.
class DeleteLegacyProject : public Common::DeleteButtonComponents::BaseSettingDeleteButton {
 public:
  static void DeleteBooks(const std::vector<Vezododod::ZoltGame::BookRef>& books);

 protected:
  void OnSelected() override;
  void OnUnSelected() override;

 private:
  void OnCreate() override;
  void DeletedBooks();

  Ref<BrioGame::Game::Store::BaseSettingsGameBookStore> baseSettingsGameBookStore;

  ENGINE_COMPONENT(DeleteLegacyProject, BaseSettingDeleteButton, Fields(baseSettingsGameBookStore));
};

// Writes a row's size each time it is enabled. This one writes nothing; the rows of packs and of
// books take the two below in its place.
class BaseSettingGameSizeTextSetter : public Component {
 protected:
  virtual void OnAwake() {}
  virtual void OnSetTextTheGameSize(TextBlock& text) {}

 private:
  void OnCreate() override { OnAwake(); }
  void OnEnable() override {
    if (_gameSizeText) OnSetTextTheGameSize(*_gameSizeText);
  }

  Ref<TextBlock> _gameSizeText;

  ENGINE_COMPONENT(BaseSettingGameSizeTextSetter, Component, Fields(_gameSizeText));
};

// The pack's size in MiB, to a tenth.
class ContentPackSettingGameSizeTextSetter : public BaseSettingGameSizeTextSetter {
 protected:
  void OnSetTextTheGameSize(TextBlock& text) override;

 private:
  Ref<Common::ContentPackDownload::SettingsGameItem> _settingsGameItem;

  ENGINE_COMPONENT(ContentPackSettingGameSizeTextSetter, BaseSettingGameSizeTextSetter,
                   Fields(_settingsGameItem));
};

// The sizes of the row's books that are on the device, added up. Without a book list of its own it
// takes the row's.
class LegacySettingGameSizeTextSetter : public BaseSettingGameSizeTextSetter {
 public:
  static float DownloadedSize(const std::vector<Vezododod::ZoltGame::BookRef>& books);

 protected:
  void OnAwake() override;
  void OnSetTextTheGameSize(TextBlock& text) override;

 private:
  Ref<BrioGame::Game::Store::BaseSettingsGameBookStore> _baseSettingsGameBookStore;

  ENGINE_COMPONENT(LegacySettingGameSizeTextSetter, BaseSettingGameSizeTextSetter,
                   Fields(_baseSettingsGameBookStore));
};
