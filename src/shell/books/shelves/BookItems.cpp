/*
 * Binds a shelf tile to a book record and keeps its controls in step with the record's state and
 * the downloader's events. CreateBook copies the template, attaches the record through SetBookData
 * and draws the first state; afterwards UpdateLabel and UpdateDownloadProgress redraw it. A tap
 * goes from OpenBook to OpenBookRun, which either plays the book or requests its download and, if
 * the store asks for it, those of its neighbours. The downloader's start and finish events carry
 * their book, so the handlers compare ProjectID before they count anything. _isStartDownload holds
 * from start to finish or cancel and blocks taps meanwhile.
 */
#include "shell/books/shelves/BookItems.h"

#include <cmath>

#include "analytics/AppTrackZolt.h"
#include "content/zip/AssetsManager.h"
#include "content/zip/BooksDownloadManager.h"
#include "core/connectivity/InternetChecker.h"
#include "shell/books/player/PlayerManager.h"
#include "shell/books/popups/PopupManager.h"
#include "shell/books/shelves/BookStores.h"
#include "shell/books/shelves/CoversData.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenSignals.h"

namespace Vezododod::ZoltGame {
namespace {

using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

void ShowConnectionPopup() {
  if (UIController::Instance) {
    Signals::Get<ShowScreenSignal>().Dispatch(UIController::Instance->connectionPopupID.ID());
  }
}

}  // namespace

// The caller passes a non-null book, and AssetsManager must already be up, because the stored
// progress is read from it here.
Ref<BaseBook> BaseBook::CreateBook(const Ref<SceneObject>& bookTemplate, BookRef book,
                                   Ref<SceneObject> parent, BaseStore& store, float scale) {
  Ref<SceneObject> copy = Instantiate(bookTemplate, parent);
  copy->SetActive(true);
  Ref<BaseBook> item = copy->GetComponent<BaseBook>();
  item->SetBookData(book);
  copy->SetLocalScale(Vec3(scale, scale, 1));
  copy->SetLocalPosition({});
  item->store = &store;
  // The larger value wins: with the default offset of 0.05, a stored 0.02 shows as 0.05 and 0.4
  // stays 0.4. UpdateLabel below puts the slider back to the offset unless the book is loading.
  float progress = std::max(item->loadingOffset, AssetsManager::instance->GetBookProgress(
                                                     book->ProjectID, book->LocaleBook));
  if (item->downloadProgress) item->downloadProgress->SetValueSilently(progress);
  if (item->fillImageRoundBar) item->fillImageRoundBar->SetFillAmount(progress);
  item->UpdateLabel();
  return item;
}

void BaseBook::SetBookData(BookRef book) {
  // Books are compared by ProjectID, so another record of the same project leaves the tile on the
  // record it already has. A null book gets past this line and detaches the tile, which OnDestroy
  // relies on.
  if (book && _bookData && book->ProjectID == _bookData->ProjectID) return;
  if (_bookData) {
    _bookData->OnBookDownloadProgress.RemoveAllOf(this);
    _bookData->OnStateChange.RemoveAllOf(this);
  }
  _bookData = std::move(book);
  if (!_bookData) return;
  _bookData->OnStateChange.RemoveAll();
  _bookData->OnStateChange.Add(this, &BaseBook::UpdateLabel);
  _bookData->OnBookDownloadProgress.Add(this, &BaseBook::UpdateDownloadProgress);
  auto* queue = BooksDownloadManager::instance.Get();
  // A book outside the queue passes 0, which UpdateDownloadProgress drops as too small, so the
  // controls stay as they are.
  UpdateDownloadProgress(_bookData->ProjectID, queue && queue->InDownloadQueue(_bookData.get())
                                                   ? _bookData->DownloadProgress()
                                                   : 0);
}

void BaseBook::OnEnable() {
  // Dropping the old subscriptions first keeps a handler from being called twice per event if the
  // tile is enabled again without a disable between.
  OnDisable();
  BooksDownloadManager::OnUpdateButtonsBook.Add(this, &BaseBook::UpdateLabel);
  BooksDownloadManager::OnStartDownloadBook.Add(this, &BaseBook::OnStartDownloadBook);
  BooksDownloadManager::OnBookDownloadedBook.Add(this, &BaseBook::OnFinishDownload);
  BooksDownloadManager::OnCanceledDownloadBook.Add(this, &BaseBook::OnCanceled);
}

void BaseBook::OnDisable() {
  BooksDownloadManager::OnUpdateButtonsBook.RemoveAllOf(this);
  BooksDownloadManager::OnStartDownloadBook.RemoveAllOf(this);
  BooksDownloadManager::OnBookDownloadedBook.RemoveAllOf(this);
  BooksDownloadManager::OnCanceledDownloadBook.RemoveAllOf(this);
}

void BaseBook::OnDestroy() { SetBookData(nullptr); }

void BaseBook::OnFirstFrame() {
  AssetsManager* assets = AssetsManager::instance.Get();
  if (!_bookData || !assets || !assets->IsBookDownloaded(*_bookData, true) ||
      assets->IsBookNeedToUpdate(*_bookData)) {
    return;
  }
  UserPreferences& prefs = *UserPreferences::Instance();
  // A start on record without a finish means the end has not been counted yet. Recording the
  // finish here keeps the next tile of this book from sending the event again.
  if (prefs.GetIsStartDownloadCurrentGame(AnalyticsName(), *_bookData) &&
      !prefs.GetIsDownloadCurrentGame(AnalyticsName(), *_bookData)) {
    prefs.SetIsDownloadCurrentGame(AnalyticsName(), true, *_bookData);
    AppTrackZolt::Current().SendEventFinishDownloadedGame(AnalyticsName());
  }
}

void BaseBook::OpenBook() {
  if (!_bookData) return;
  _bookData->SetIsClicked(true);
  _bookData->SetIsNew(false);
  UpdateLabel();
  AppTrackZolt::Current().CurrentMiniGameType = AnalyticsName();
  OpenBookRun();
}

void BaseBook::OpenBookRun() {
  if (_isStartDownload) return;
  currentMenuScene = GlobalSceneManager::Instance->CurrentSceneName();
  AssetsManager& assets = *AssetsManager::instance;
  if (assets.IsBookNotLoaded(_bookData.get()) || assets.IsBookNeedUpdate(_bookData.get())) {
    bool autoDownload = store && store->IsAutoDownload;
    DownloadOrResumeDownload(nullptr);
    // This tile's own request goes out first; its book is then passed as the one to skip, so that
    // it is not asked for twice.
    if (autoDownload) store->DownloadAll(_bookData.get());
    return;
  }
  AppTrackZolt::Current().SendEventWithTwoParams("indoor_tapon_subgame");
  Legacy::PlayerManager::instance->Play(_bookData, currentMenuScene);
  // Reached only when the book is played: a tap that leads to a download returns earlier, so a
  // new-content mark listening here survives it.
  LoadSceneInvoked();
}

void BaseBook::DownloadOrResumeDownload(const BookData* skipBook) {
  if (!_bookData || skipBook == _bookData.get()) return;
  if (!InternetChecker::Instance()->IsInternetAvailable()) return ShowConnectionPopup();
  auto& queue = *BooksDownloadManager::instance;
  if (queue.InDownloadQueue(_bookData.get())) {
    queue.ResumeDownloading(_bookData);
  } else {
    Download(nullptr);
  }
}

void BaseBook::Download(BookRef book) {
  if (!book) book = _bookData;
  if (!book) return;
  // The answer comes through a callback, so the book is captured by value: the tile may be bound
  // to another record by then, and the download still concerns the one that was asked for.
  InternetChecker::Instance()->CheckConnection(
      {this, [this, book](bool online) {
         if (!online) return ShowConnectionPopup();
         AssetsManager& assets = *AssetsManager::instance;
         if (assets.IsBookDownloaded(*book, true) && !assets.IsPartiallyDownloaded(*book) &&
             !assets.IsBookNeedToUpdate(*book)) {
           return;
         }
         auto& queue = *BooksDownloadManager::instance;
         bool inQueue = false, paused = false;
         queue.BookDownloadingStatus(*book, inQueue, paused);
         // A book that is queued and running needs no second request; one that is queued but
         // paused, or not queued at all, is handed to the downloader.
         if (!inQueue || paused) queue.DownloadBook(book);
         UpdateLabel();
       }});
}

// The active flag of allowDownloadGo is more than display: BaseStore::DownloadAll reads it through
// IsDownloadControlVisible to pick the books to fetch. Changing when this control shows changes
// what gets downloaded.
void BaseBook::UpdateLabel() {
  if (!_bookData) return;
  BookState state = _bookData->State();
  if (state != BookState::Loading && downloadProgress)
    downloadProgress->SetValueSilently(loadingOffset);
  if (allowDownloadGo) allowDownloadGo->SetActive(state == BookState::Open);
  if (downloadProgressBar) downloadProgressBar->SetActive(state == BookState::Loading);
}

// Reports smaller than 0.05 are dropped, so 0.03 changes nothing. From 0.05 up to but not
// including 1 the bar is opened if it was hidden. A report of 1, or a negative one such as -1, is
// drawn only on a bar that is already up, as 100% or 0%, so a late last report cannot reopen a bar
// that UpdateLabel has hidden. As for rounding, 0.125 reads 12%.
void BaseBook::UpdateDownloadProgress(int key, float progress) {
  if (!InternetChecker::Instance()->IsInternetAvailable()) return;
  if (std::abs(progress) < 0.05f) return;
  if (progress > 0.02f && progress < 1 && downloadProgressBar) {
    downloadProgressBar->SetActive(true);
  } else if (!downloadProgressBar || !downloadProgressBar->IsActiveSelf()) {
    return;
  }
  float shown = std::max(progress, 0.0f);
  if (downloadProgress) downloadProgress->SetValueSilently(shown);
  if (fillImageRoundBar) fillImageRoundBar->SetFillAmount(shown);
  if (downloadPercents) {
    // Halves go to the even neighbour.
    int percent = progress < 0 ? 0 : static_cast<int>(std::nearbyint(progress * 100));
    downloadPercents->SetText(fmt::format("{}%", percent));
  }
}

void BaseBook::OnStartDownloadBook(BookRef book) {
  if (!_bookData || !book || book->ProjectID != _bookData->ProjectID) return;
  UpdateLabel();
  // A repeated start event still refreshes the label above, but is not counted again until a
  // finish or a cancel clears the flag.
  if (_isStartDownload) return;
  _isStartDownload = true;
  UserPreferences::Instance()->SetStartDownloadCurrentGame(AnalyticsName(), true, *_bookData);
  AppTrackZolt::Current().CurrentMiniGameType = AnalyticsName();
  AppTrackZolt::Current().SendEventStartDownloadGame();
}

void BaseBook::OnFinishDownload(BookRef book) {
  if (!_bookData || !book || book->ProjectID != _bookData->ProjectID) return;
  _isStartDownload = false;
  UserPreferences::Instance()->SetIsDownloadCurrentGame(AnalyticsName(), true, *_bookData);
  AppTrackZolt::Current().SendEventFinishDownloadedGame(AnalyticsName());
  UpdateLabel();
}

void BaseBook::OnCanceled() { _isStartDownload = false; }

void FairyTailsBook::SetCoverData(CoversData* coversData) {
  if (!coversData) {
    Log::Info(
        "[FairyTails, in class FairyTailsBook, method SetCoverData argument coversData is null]");
  }
  _coversData = coversData;
}

void FairyTailsBook::LoadData() {
  // A cover is fetched once: a tile that has shown one, or whose image already bears a texture,
  // keeps it. Without covers data or a book there is nothing to ask for.
  if (_shown || !_coversData || !_bookData || (coverImage && coverImage->GetTexture())) return;
  if (coverGroup) coverGroup->SetAlpha(0);
  _coversData->LoadImage(_bookData->CoverPath, _bookData->CoverSaveLocation,
                         _bookData->ImagesVersion, {this, [this](std::shared_ptr<Texture> cover) {
                                                      // Loads may overlap if LoadData is called again
                                                      // before the first answer; the first cover to arrive
                                                      // is kept and later ones are ignored.
                                                      if (_shown || !coverImage) return;
                                                      coverImage->SetTexture(cover);
                                                      _shown = true;
                                                      if (coverGroup)
                                                        Tweens::Fade(coverGroup, 1.0f, 0.3f);
                                                    }});
}

void FairyTailsBook::UpdateLabel() {
  BaseBook::UpdateLabel();
  if (titleText && _bookData) titleText->SetText(_bookData->Title);
}

void NuboMainMenuGame::UseControls(Ref<SceneObject> download, Ref<SceneObject> progress,
                                   Ref<UiImage> round, Ref<Text> percents, Ref<SceneObject> play) {
  allowDownloadGo = download;
  downloadProgressBar = progress;
  fillImageRoundBar = round;
  downloadPercents = percents;
  PlayButton = play;
  // CreateBook has already drawn the state on the tile's earlier controls, so it is drawn once
  // more on the ones just handed over.
  UpdateLabel();
}

void NuboMainMenuGame::UpdateLabel() {
  if (!_bookData) return;
  BaseBook::UpdateLabel();
  // The base resets the slider when nothing loads; the round bar is reset here, or it would keep
  // the fill of the last download.
  if (_bookData->State() != BookState::Loading && fillImageRoundBar)
    fillImageRoundBar->SetFillAmount(loadingOffset);
  if (PlayButton) PlayButton->SetActive(_bookData->State() == BookState::Loaded);
}

void NuboMainMenuGame::OnStartDownloadBook(BookRef book) {
  if (_bookData && book && book->ProjectID == _bookData->ProjectID && downloadPercents) {
    // Progress under 0.05 is not drawn, so the text starts at that threshold instead of keeping an
    // old figure until the first larger report.
    downloadPercents->SetText("5%");
  }
  AppTrackZolt::Current().CurrentGameType = "PenguinMathGame";
  BaseBook::OnStartDownloadBook(book);
}

void NuboMainMenuGame::OnFinishDownload(BookRef book) {
  DownloadFinished();
  if (!_bookData || !book || book->ProjectID != _bookData->ProjectID) return;
  BaseBook::OnFinishDownload(book);
  // The base has recorded the finish under AnalyticsName(); this adds a second record under a
  // fixed name.
  UserPreferences::Instance()->SetIsDownloadCurrentGame("PenguinMathGame", true, *_bookData);
}

void DinoBook::OnFirstFrame() {
  BaseBook::OnFirstFrame();
  if (Ref<SceneObject> parent = Object().Parent()) {
    // CreateBook puts the tile directly under its slot, so the parent is where the slot's
    // AdditiveUI is looked for.
    if (auto feedback = parent->GetComponent<AdditiveUI>()) {
      feedback->SetOverlays(downloadAdditive, lockAdditive);
    }
  }
}

void BaseYarroItemContainer::Bow() {
  if (_bowAnimation) _bowAnimation->Restart();
}

void AdditiveYarroItemContainer::SetBookData(BookRef book) {
  BaseYarroItemContainer::SetBookData(std::move(book));
  // The overlays come from a SlotBook among the slot's children, so the tile must be created in
  // the slot before this call. OnFirstFrame copies them once more.
  CopyOverlays();
}

void AdditiveYarroItemContainer::CopyOverlays() {
  Ref<SlotBook> item = Object().GetComponentInChildren<SlotBook>(Search::All);
  if (item && _additiveButtons) {
    _additiveButtons->SetOverlays(item->downloadAdditive, item->lockAdditive);
  }
}

void DinoBook::OpenBook() {
  if (Legacy::PopupManager::GetBakStackSize() > 0) return;
  BaseBook::OpenBook();
}

}  // namespace Vezododod::ZoltGame
