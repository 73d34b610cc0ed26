// The shelves: once the catalogue of books is there, each makes one tile for every book that it
// shows. The bookcase of tales lays its tiles out in rows of four, grouped by language, with the
// owl on the last shelf; the dinosaurs' and the farm's put each book in a slot that the scene
// places.
#pragma once

#include "content/marks/NewContentItems.h"
#include "content/zip/BookData.h"
#include "shell/books/shelves/BookItems.h"
#include "shell/books/shelves/CoversData.h"

namespace Vezododod::ZoltGame {

class BaseStore : public Component {
 public:
  bool IsAutoDownload = false;
  std::vector<Ref<BaseBook>> ProductsList;
  bool IsInitData() const { return _isInitData; }

  void InitData();
  // Fetches every book of the shelf that is still to be fetched, in the order of the shelf.
  void DownloadAll(const BookData* game);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void CreateGames(const Data& data) = 0;
  // Tells the new-content mark on `holder` which book it marks; a new book's mark clears once the
  // book is opened. Whether `id` is new.
  bool MarkIfNew(const Ref<SceneObject>& holder, BaseBook& item, int id);

  Ref<SceneObject> bookTemplate;
  Ref<Common::NewContentMarking::NewProjectsConfigurator> _newLegacyProjectsConfigurator;

 private:
  bool _isInitData = false;

  ENGINE_COMPONENT(BaseStore, Component, Fields(bookTemplate, _newLegacyProjectsConfigurator),
                   Operations(InitData));
};

class FairyTailsBookStore : public BaseStore {
 public:
  static constexpr int CountOfBooksToFillShelf = 4;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFirstFrame() override;
  void CreateGames(const Data& data) override;
  // Lays the case out anew, for a language that the app has just taken.
  void Rebuild();
  void AddShelf(const Ref<SceneObject>& top, const std::string& label = {});
  void AddEmptySlot();
  int GridChildren() const;

  Ref<SceneObject> owlTemplate, owlEmptyGo, shelfTemplate, shelfTopTemplate,
      shelfTopWithLabelTemplate, booksGridLayout, shelvesContainer, shelvesContainerTop;
  // The collection shown.
  int _collectionId = 0;
  CoversData _coversData;
  bool _isCreateBooks = false;

  ENGINE_COMPONENT(FairyTailsBookStore, BaseStore,
                   Fields(owlTemplate, owlEmptyGo, shelfTemplate, shelfTopTemplate,
                          shelfTopWithLabelTemplate, booksGridLayout, shelvesContainer,
                          shelvesContainerTop, _collectionId));
};

// The penguin's single book, in controls that its island provides.
class NuboBookStore : public BaseStore {
  void CreateGames(const Data& data) override;
  void OnDestroy() override;
  void MakeItem(const Language& language);
  void Refresh();

  Ref<SceneObject> item, _playButton, _downloadButton, _downloadProgressBar;
  Ref<UiImage> _fillImageRoundBar;
  Ref<Text> _downloadPercents;
  int _projectId = 0;
  Event<> OnBookDownloaded;
  Ref<NuboMainMenuGame> _createdBook;

  ENGINE_COMPONENT(NuboBookStore, BaseStore,
                   Fields(item, _playButton, _downloadButton, _downloadProgressBar,
                          _fillImageRoundBar, _downloadPercents, _projectId, OnBookDownloaded));
};

class YarroStoreContentScene : public BaseStore {
  // The pause between a tap on a slot and the opening of its book, in real seconds.
  static constexpr float OpenDelay = 0.5f;

  void OnFirstFrame() override;
  void CreateGames(const Data& data) override;
  Task<> OpenAfterPause(Ref<BaseBook> item);

  std::vector<Ref<BaseYarroItemContainer>> items;
  float buttonLocalScale = 1;
  Ref<SceneObject> _eventSystemObject;

  ENGINE_COMPONENT(YarroStoreContentScene, BaseStore,
                   Fields(items, buttonLocalScale, _eventSystemObject));
};

}  // namespace Vezododod::ZoltGame
