// A row of the parents' list of downloads that stands for a whole set of books that come as zip
// packs: one size for all of them, one tap that fetches every missing or outdated one, one
// progress for the set, and one state made from the books' states.
#pragma once

#include <map>

#include "content/items/SettingsGameItem.h"
#include "content/zip/BookData.h"

namespace BrioGame::Game::Store {

using Vezododod::ZoltGame::BookRef;

// The books of a row, read from the catalogue of the current language on first use and read again
// when the language changes. A missing list reads as empty.
class BaseSettingsGameBookStore : public Component {
 public:
  const std::vector<BookRef>& GetBooks();
  Event<> OnChangedBooks;

  // Shows the connection popup when the device is offline; else goes on with a paused or queued
  // download, or starts one.
  static void DownloadOrResumeDownload(const BookRef& book);
  static void Download(const BookRef& book);

 protected:
  // Fills the list, or leaves it unset while the catalogue lacks it, so that the next call tries
  // again.
  virtual void GenerateBooks(std::optional<std::vector<BookRef>>& list) = 0;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLanguageChanged();

  std::optional<std::vector<BookRef>> _bookData;

  ENGINE_COMPONENT(BaseSettingsGameBookStore, Component, Fields(OnChangedBooks));
};

// The books of one collection, in the collection's order.
class SettingsGameBookStoreByCollection : public BaseSettingsGameBookStore {
 protected:
  void GenerateBooks(std::optional<std::vector<BookRef>>& list) override;

 private:
  int _singleContainerData = 0;

  ENGINE_COMPONENT(SettingsGameBookStoreByCollection, BaseSettingsGameBookStore,
                   Fields(_singleContainerData));
};

// The books of the listed projects, in the list's order; a project that the language lacks leaves
// an empty entry.
class SettingsGameBookStoreByProjects : public BaseSettingsGameBookStore {
 protected:
  void GenerateBooks(std::optional<std::vector<BookRef>>& list) override;

 private:
  std::vector<int> _serverGameMultiContainerData;

  ENGINE_COMPONENT(SettingsGameBookStoreByProjects, BaseSettingsGameBookStore,
                   Fields(_serverGameMultiContainerData));
};

class SettingsLegacyGameItem : public Common::ContentPackDownload::SettingsGameItem {
 public:
  void UpdateItemState() override;

  // The size, in MiB, rounded to a tenth, half to even, as the row adds it up.
  static float RoundSize(float size);
  // As the row writes a sum of sizes: "2", "2.5".
  static std::string FormatSize(float size);
  // The row's state from its books' states, in list order.
  static Common::ContentPackDownload::GameState StateOf(const std::vector<BookRef>& books);

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void OnItemClicked() override;

 private:
  void OnAwaken() override;
  void ReSubscribeToBookEvents();
  void SubscribeToBooks(const std::vector<BookRef>& books);
  void UnsubscribeFromBooks();
  void TryConfigureDownloadBooksSize();
  void ConfigureDownloadBooksSize();
  void ShowSize();
  void CalculateSizeValue(int id, const std::string& locale, float size);
  Task<> GetDownloadSize(BookRef book);
  void UpdateDownloadProgress(int id, float fraction);
  void ResetProgressValue(const std::vector<BookRef>& books, bool resetToZero);
  void ShowProgress(size_t count);
  void OnStartDownloadBook(BookRef book);
  void OnFinishDownload(BookRef book);
  void OnDeletedGame();

  Ref<BaseSettingsGameBookStore> store;
  int _downloadedCount = 0;
  float _amountValue = 0;
  float _downloadSizeValue = 0;
  std::map<int, float> _previousDownloadValues;
  bool _isStarted = false;
  std::string _currentLanguageOfBooks;
  std::vector<BookRef> _subscribedBooks;
  ListenerId _connectionWait{};

  ENGINE_COMPONENT(SettingsLegacyGameItem, SettingsGameItem, Fields(store));
};

}  // namespace BrioGame::Game::Store
