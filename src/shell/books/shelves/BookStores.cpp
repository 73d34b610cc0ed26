/*
 * Turns the loaded catalogue into tiles, one store for each kind of shelf. OnEnable either runs
 * InitData at once or subscribes it to the catalogue's load event, and InitData hands the data to
 * the subclass's CreateGames. Each CreateGames makes its tiles with BaseBook::CreateBook and adds
 * them to ProductsList, which DownloadAll walks later. IsAutoDownload, set by the tales' and the
 * slots' stores, makes a tap on one missing book fetch the others too. After a language change the
 * tales' case is rebuilt and the penguin's tile remade, neither passing through InitData again.
 */
#include "shell/books/shelves/BookStores.h"

#include "content/zip/GameManagerBrio.h"
#include "engine/localization/Localization.h"
#include "shell/books/player/PlayerManager.h"
#include "ui/screens/ScreenSignals.h"

namespace Vezododod::ZoltGame {

void BaseStore::OnEnable() {
  GameManagerBrio* manager = GameManagerBrio::Instance.Get();
  if (!manager) return;
  if (manager->IsLoadData) return InitData();
  manager->OnLoadDataBrioInitialized.Add(this, &BaseStore::InitData);
}

void BaseStore::OnDisable() {
  if (auto manager = GameManagerBrio::Instance)
    manager->OnLoadDataBrioInitialized.RemoveAllOf(this);
}

void BaseStore::InitData() {
  GameManagerBrio* manager = GameManagerBrio::Instance.Get();
  // The store may be enabled many times, and _isInitData keeps a later call from making the tiles
  // twice. It is set after CreateGames, so a call that finds no data leaves the way open for
  // another try.
  if (!manager || !manager->IsLoadData || _isInitData) return;
  if (!manager->GetData()) {
    Log::Info("One or more game components not initialized!");
    return;
  }
  CreateGames(*manager->GetData());
  _isInitData = true;
}

void BaseStore::DownloadAll(const BookData* game) {
  // A copy is sorted, so ProductsList keeps its own order. Tiles whose download control is hidden,
  // such as those already loading, are passed over.
  std::vector<Ref<BaseBook>> items = ProductsList;
  std::ranges::sort(items, {}, [](const Ref<BaseBook>& item) { return item ? item->Index : 0; });
  for (const Ref<BaseBook>& item : items) {
    if (item && item->IsDownloadControlVisible()) item->DownloadOrResumeDownload(game);
  }
}

bool BaseStore::MarkIfNew(const Ref<SceneObject>& holder, BaseBook& item, int id) {
  using Common::NewContentMarking::NewContentLegacyItem;
  Ref<NewContentLegacyItem> mark = holder ? holder->GetComponent<NewContentLegacyItem>() : nullptr;
  if (!mark || !_newLegacyProjectsConfigurator) return false;
  bool isNew = _newLegacyProjectsConfigurator->IsNew(id);
  mark->ReinitializeData(id, isNew);
  // The mark listens for the book being played, not for the tap, so a tap that merely starts a
  // download leaves it in place.
  if (isNew) item.LoadSceneInvoked.Add(mark.Get(), &NewContentLegacyItem::OnEntered);
  return isNew;
}

void FairyTailsBookStore::OnCreate() {
  Localization::LanguageChanged().Add(this, &FairyTailsBookStore::Rebuild);
}

void FairyTailsBookStore::OnDestroy() { Localization::LanguageChanged().RemoveAllOf(this); }

void FairyTailsBookStore::Rebuild() {
  GameManagerBrio* manager = GameManagerBrio::Instance.Get();
  if (!_isCreateBooks || !manager || !manager->GetData()) return;
  // The loop takes the first child until none is left, which relies on DestroyNow removing it at
  // once; a deferred removal would never let the loop end.
  for (const Ref<SceneObject>& container :
       {booksGridLayout, shelvesContainer, shelvesContainerTop}) {
    if (!container) continue;
    while (!container->Children().empty()) container->Children()[0].DestroyNow();
  }
  ProductsList.clear();
  // CreateGames refuses to run while this flag is set, so it has to be cleared before the call
  // below.
  _isCreateBooks = false;
  CreateGames(*manager->GetData());
}

void FairyTailsBookStore::OnFirstFrame() {
  if (Legacy::PlayerManager::instance) Legacy::PlayerManager::instance->IsTales = true;
}

int FairyTailsBookStore::GridChildren() const {
  return booksGridLayout ? static_cast<int>(booksGridLayout->Children().size()) : 0;
}

void FairyTailsBookStore::AddShelf(const Ref<SceneObject>& top, const std::string& label) {
  if (shelfTemplate && shelvesContainer)
    Instantiate(shelfTemplate, shelvesContainer)->SetActive(true);
  if (!top || !shelvesContainerTop) return;
  Ref<SceneObject> copy = Instantiate(top, shelvesContainerTop);
  copy->SetActive(true);
  // The sign of a labelled top says the language of the books below it.
  if (auto text = copy->GetComponentInChildren<Text>(Search::All)) text->SetText(label);
}

void FairyTailsBookStore::AddEmptySlot() {
  if (owlEmptyGo && booksGridLayout) Instantiate(owlEmptyGo, booksGridLayout)->SetActive(true);
}

void FairyTailsBookStore::CreateGames(const Data& data) {
  const Language* language = data.CurrentLanguageData();
  if (_isCreateBooks || !language) return;
  _isCreateBooks = true;
  IsAutoDownload = true;

  // The collection's books, those in the app's language first, each part in the collection's order.
  std::vector<BookRef> books;
  if (const Collection* collection = language->GetCollectionFromKey(_collectionId)) {
    books = collection->Books;
  }
  std::string current = CurrentLanguageCode();
  std::vector<BookRef> others;
  // Books in other languages move to a second list and are appended afterwards: with the app in
  // en, en1, fr1, en2, de1 becomes en1, en2, fr1, de1. They are not sorted among themselves, so
  // fr1, de1, fr2 would make three groups, each with its own sign.
  std::erase_if(books, [&](const BookRef& book) {
    if (book->LocaleBook == current) return false;
    others.push_back(book);
    return true;
  });
  books.insert(books.end(), others.begin(), others.end());

  std::string group = current;
  int row = 0;
  for (size_t i = 0; i < books.size(); ++i) {
    const BookRef& book = books[i];
    if (book->LocaleBook != group && i == 0) {
      // The case opens with another language than the app's: no plank stands above the first row
      // to bear a sign, and a shelf made here would close no row and push every later plank and
      // sign one row above its books. The flag of the case names the books' language.
      group = book->LocaleBook;
    } else if (book->LocaleBook != group) {
      // The last group ended on a full row, whose plain plank and top are already up. They are
      // taken away so that the labelled pair added below replaces them instead of standing over an
      // empty row.
      if (row == 0) {
        for (Ref<SceneObject> container : {shelvesContainer, shelvesContainerTop}) {
          if (container && !container->Children().empty()) {
            container->Children()[container->Children().size() - 1].DestroyNow();
          }
        }
      } else {
        // The unfinished row is filled up so that the new language starts at the left: after two
        // books in a row of four, two empty slots follow.
        for (int empty = row; empty < CountOfBooksToFillShelf; ++empty) AddEmptySlot();
      }
      group = book->LocaleBook;
      row = 0;
      auto named = Localization::FindLanguage(group);
      // A language that the localization does not know is signed with its code.
      AddShelf(shelfTopWithLabelTemplate, named ? std::string(named->name) : group);
    }
    Ref<BaseBook> item = BaseBook::CreateBook(bookTemplate, book, booksGridLayout, *this);
    MarkIfNew(item->Object(), *item, book->ProjectID);
    item->Index = static_cast<int>(i);
    item->UpdateLabel();
    if (auto tale = item.As<FairyTailsBook>()) {
      tale->SetCoverData(&_coversData);
      tale->LoadData();
    }
    ProductsList.push_back(item);
    ++row;
    // A plank closes a row and so comes after its books: after the fourth, or after the last book
    // of all even if the row is short.
    if (row == CountOfBooksToFillShelf || i + 1 == books.size()) {
      row = 0;
      AddShelf(shelfTopTemplate);
    }
  }
  // A full last row leaves the owl no free place, so another shelf is opened: eight places taken
  // give a ninth, empty slot and one more plank, while six already leave two free. An empty
  // collection gives 0 and also gets one bare shelf.
  if (GridChildren() % CountOfBooksToFillShelf == 0) {
    AddEmptySlot();
    AddShelf(shelfTopTemplate);
  }
  if (owlTemplate && shelvesContainer && !shelvesContainer->Children().empty()) {
    auto shelves = shelvesContainer->Children();
    Instantiate(owlTemplate, Ref<SceneObject>(&shelves[shelves.size() - 1]))->SetActive(true);
  }
}

void NuboBookStore::CreateGames(const Data& data) {
  const Language* language = data.CurrentLanguageData();
  if (!language) return;
  MakeItem(*language);
  // InitData calls CreateGames once per store, so these listeners are added once; remaking the
  // tile goes through MakeItem and leaves them alone.
  Signals::Get<HideActiveScreenSignal>().AddListener(this, &NuboBookStore::Refresh);
  Localization::LanguageChanged().Add(this, [this] {
    const auto& catalogue =
        GameManagerBrio::Instance ? GameManagerBrio::Instance->GetData() : nullptr;
    const Language* now = catalogue ? catalogue->CurrentLanguageData() : nullptr;
    if (!_createdBook || !now) return;
    // The tile leaves the list before it is destroyed, while _createdBook still refers to it and
    // can be used to find its entry.
    std::erase(ProductsList, Ref<BaseBook>(_createdBook.Get()));
    _createdBook->Object().DestroyNow();
    MakeItem(*now);
  });
}

void NuboBookStore::MakeItem(const Language& language) {
  BookRef book = language.GetGameFromKey(_projectId);
  if (!book) return Log::Error("Not found game from {}", _projectId);
  Ref<BaseBook> made = BaseBook::CreateBook(bookTemplate, book, item, *this);
  _createdBook = made.As<NuboMainMenuGame>();
  ProductsList.push_back(made);
  // A template without a NuboMainMenuGame still gives a listed tile, but the island's controls are
  // not connected to it.
  if (!_createdBook) return;
  _createdBook->DownloadFinished.Add(this, [this] { OnBookDownloaded(); });
  _createdBook->UseControls(_downloadButton, _downloadProgressBar, _fillImageRoundBar,
                            _downloadPercents, _playButton);
}

void NuboBookStore::Refresh() {
  for (const Ref<BaseBook>& product : ProductsList) {
    if (product) product->UpdateLabel();
  }
}

void NuboBookStore::OnDestroy() {
  Signals::Get<HideActiveScreenSignal>().RemoveListenersOf(this);
  Localization::LanguageChanged().RemoveAllOf(this);
}

void YarroStoreContentScene::OnFirstFrame() {
  if (Legacy::PlayerManager::instance) Legacy::PlayerManager::instance->IsTales = false;
}

void YarroStoreContentScene::CreateGames(const Data& data) {
  const Language* language = data.CurrentLanguageData();
  if (!language) return;
  IsAutoDownload = true;
  for (size_t i = 0; i < items.size(); ++i) {
    Ref<BaseYarroItemContainer> container = items[i];
    BookRef book = container ? language->GetGameFromKey(container->ProjectId()) : nullptr;
    if (!book) continue;
    Ref<BaseBook> item =
        BaseBook::CreateBook(bookTemplate, book, container->Object(), *this, buttonLocalScale);
    // The slot is told of its book after the tile exists, because an AdditiveYarroItemContainer
    // searches its children for that tile's overlays.
    container->SetBookData(book);
    // The index is the slot's place in the scene's list, so a slot without a book leaves a gap but
    // the download order still follows the slots.
    item->Index = static_cast<int>(i);
    item->UpdateLabel();
    bool isNew = MarkIfNew(container->Object(), *item, book->ProjectID);
    if (Ref<Button> button = container->button()) {
      button->Clicked.Add(this, [this, item] { StartRoutine(OpenAfterPause(item)); });
      // A new book bows when its slot is tapped.
      if (isNew) button->Clicked.Add(this, [container] { container->Bow(); });
    }
    ProductsList.push_back(item);
  }
}

Task<> YarroStoreContentScene::OpenAfterPause(Ref<BaseBook> item) {
  // Input is switched off for the length of the pause, so a second tap cannot start another
  // opening. The tile may be gone when the pause ends, hence the check before OpenBook; input
  // comes back in either case.
  if (_eventSystemObject) _eventSystemObject->SetActive(false);
  co_await RealSeconds(OpenDelay);
  if (item) item->OpenBook();
  if (_eventSystemObject) _eventSystemObject->SetActive(true);
}

}  // namespace Vezododod::ZoltGame
