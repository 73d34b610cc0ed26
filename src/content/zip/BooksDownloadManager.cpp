/*
 * Downloads books one at a time through AssetsManager and keeps the others waiting in a queue
 * keyed by project id. The running book has an entry there too, which holds the action that
 * cancels it. AssetsManager reports back through four handlers: success and cancellation go
 * through Finalize, which starts the first entry that isn't paused, while a failure empties the
 * queue.
 */
#include "content/zip/BooksDownloadManager.h"

#include "engine/localization/Localization.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenSignals.h"

namespace Vezododod::ZoltGame {

void BooksDownloadManager::OnCreate() {
  instance = this;
  OnBookDownloadedBook.Add(this,
                           [](BookRef book) { UserPreferences::Instance()->OnDownloadBook(book); });
  Localization::LanguageChanged().Add(this, &BooksDownloadManager::OnLanguageChanged);
}

void BooksDownloadManager::OnDestroy() {
  OnBookDownloadedBook.RemoveAllOf(this);
  Localization::LanguageChanged().RemoveAllOf(this);
}

void BooksDownloadManager::OnLanguageChanged() {
  if (!_canPausedBooks) return;
  _canPausedBooks = false;
  PauseAll(false);
}

BooksDownloadManager::DownloadingStatus* BooksDownloadManager::Find(int id) {
  auto found = std::ranges::find(_downloadingBooks, id, &std::pair<int, DownloadingStatus>::first);
  return found == _downloadingBooks.end() ? nullptr : &found->second;
}

// Replacing an entry in place keeps its turn in the queue.
void BooksDownloadManager::Put(DownloadingStatus status) {
  int id = status.BookData->ProjectID;
  if (DownloadingStatus* entry = Find(id)) {
    *entry = std::move(status);
  } else {
    _downloadingBooks.emplace_back(id, std::move(status));
  }
}

void BooksDownloadManager::Erase(int id) {
  std::erase_if(_downloadingBooks, [id](const auto& entry) { return entry.first == id; });
}

void BooksDownloadManager::DownloadBook(BookRef data) {
  if (!data) return;
  data->SetState(BookState::Loading);
  if (_currentDownloadingBookData) {
    // It waits. Its downloaded version is left alone, so that an old folder is not taken for
    // the new one should the queue be dropped.
    DownloadingStatus* existing = Find(data->ProjectID);
    // Asking again for the running book lands here too, so its cancel action is carried over;
    // without that it could no longer be stopped.
    Put({data, false, existing ? existing->callBack : nullptr});
    data->SetDownloadProgress(std::max(data->DownloadProgress(), 0.0f));
  } else {
    // Set before the call, because a refusal runs OnFail inside it, which has to clear this again.
    _currentDownloadingBookData = data;
    AssetsManager::CancelAction cancel;
    AssetsManager::instance->DownloadBook(data,
                                          {{this, &BooksDownloadManager::OnProgress},
                                           {this, &BooksDownloadManager::OnSuccess},
                                           {this, &BooksDownloadManager::OnFail},
                                           {this, &BooksDownloadManager::OnCancel}},
                                          cancel);
    // A refused download has failed already, and emptied the queue.
    if (cancel && _currentDownloadingBookData == data) Put({data, false, cancel});
  }
  OnStartDownloadBook(data);
}

void BooksDownloadManager::OnProgress(BookRef book, float progress) {
  if (book->State() != BookState::Loading) book->SetState(BookState::Loading);
  OnProgressBook(book, progress);
  book->SetDownloadProgress(progress);
}

void BooksDownloadManager::OnSuccess(BookRef book) {
  book->SetState(BookState::Loaded);
  // Finalize stores a progress of 0, so the final value has to be written after it.
  Finalize(book, true, false);
  OnBookDownloadedBook(book);
  // Read back as 1.
  book->SetDownloadProgress(1.1f);
}

void BooksDownloadManager::OnCancel(BookRef book) {
  // All entries go to Open before Finalize, which puts the one it starts next back to Loading; the
  // other order would undo that.
  for (auto& [id, status] : _downloadingBooks) status.BookData->SetState(BookState::Open);
  Finalize(book, false, true);
  OnUpdateButtonsBook();
}

void BooksDownloadManager::Finalize(BookRef book, bool complete, bool cancelled) {
  if (complete || !cancelled) {
    Erase(book->ProjectID);
    book->SetDownloadProgress(0);
  } else if (DownloadingStatus* entry = Find(book->ProjectID)) {
    // A cancelled book keeps its entry and its progress, ready to be resumed.
    entry->callBack = nullptr;
  }
  if (cancelled) OnCanceledDownloadBook();
  OnUpdateButtonsBook();
  // While this is set, DownloadBook only queues, so it is cleared before the next start. With A
  // done, B paused and C waiting, C starts and B keeps its place.
  _currentDownloadingBookData = nullptr;
  for (auto& [id, status] : _downloadingBooks) {
    if (!status.isPaused) {
      // A copy, as DownloadBook may replace the entry that `status` refers to or empty the queue;
      // for the same reason the loop ends right after.
      BookRef next = status.BookData;
      DownloadBook(next);
      break;
    }
  }
}

void BooksDownloadManager::OnFail(BookRef book, AssetsManager::Error error) {
  if (!book) return;
  // Taken out of the queue first, so that listeners to the state changes find it empty.
  auto dropped = std::move(_downloadingBooks);
  _downloadingBooks.clear();
  for (auto& [id, status] : dropped) status.BookData->SetState(BookState::Open);
  book->SetState(BookState::Open);
  _currentDownloadingBookData = nullptr;
  if (UIController::Instance) {
    const auto& screen = error == AssetsManager::Error::NOT_ENOUGH_DISK_SPACE
                             ? UIController::Instance->diskSpaceAlertID
                             : UIController::Instance->connectionPopupID;
    Signals::Get<ShowScreenSignal>().Dispatch(screen.ID());
  }
  Log::Info("[Asset Download] {}", EnumName(error));
  OnCanceledDownloadBook();
  OnUpdateButtonsBook();
}

void BooksDownloadManager::PauseDownload(BookRef bookData) {
  if (!bookData) {
    Log::Info("Can't pause null");
    return;
  }
  bookData->SetState(BookState::Open);
  if (DownloadingStatus* entry = Find(bookData->ProjectID)) {
    // Taken out of the entry so that a second pause can't call it again. The paused mark is set
    // before the call, so that Finalize passes over this book when it looks for the next.
    AssetsManager::CancelAction cancel = std::exchange(entry->callBack, nullptr);
    entry->isPaused = true;
    if (cancel) cancel();
    OnUpdateButtonsBook();
  }
}

void BooksDownloadManager::ResumeDownloading(BookRef book) {
  if (!book || !Find(book->ProjectID)) return;
  if (DownloadingStatus* entry = Find(book->ProjectID)) entry->isPaused = false;
  if (!IsDownloadingBook(*book)) DownloadBook(book);
}

void BooksDownloadManager::PauseAll(bool removeQueue) {
  std::vector<BookRef> books;
  for (auto& [id, status] : _downloadingBooks) {
    // All are marked before any is cancelled, or Finalize could start the next one in the queue.
    // The books are copied out because DeleteBook erases entries.
    status.isPaused = true;
    if (status.BookData) books.push_back(status.BookData);
  }
  for (const BookRef& book : books) removeQueue ? DeleteBook(book) : PauseDownload(book);
  OnUpdateButtonsBook();
}

void BooksDownloadManager::RemoveFromDownloadQueue(BookRef bookData) {
  if (!bookData) return;
  DeleteBook(bookData);
  OnUpdateButtonsBook();
}

void BooksDownloadManager::DeleteBook(BookRef book) {
  if (!book) return;
  if (DownloadingStatus* entry = Find(book->ProjectID)) {
    if (entry->callBack) entry->callBack();
    Erase(book->ProjectID);
  }
  // DownloadBook raises this to 0 if the book has to wait in the queue again.
  book->SetDownloadProgress(-1);
  AssetsManager::instance->DeleteBook(*book);
}

// Unlike DeleteBook, this leaves the files and the stored progress alone.
void BooksDownloadManager::RemoveFromDownloadingQueue(int key) {
  if (DownloadingStatus* entry = Find(key)) {
    if (entry->callBack) entry->callBack();
    entry->BookData->SetState(BookState::Open);
    Erase(key);
  }
}

void BooksDownloadManager::BookDownloadingStatus(const BookData& data, bool& inQueue,
                                                 bool& isPaused) {
  // Arms OnLanguageChanged, which pauses the queue only if a status was asked for since it last
  // did so.
  _canPausedBooks = true;
  const DownloadingStatus* entry = Find(data.ProjectID);
  inQueue = entry != nullptr;
  isPaused = entry && entry->isPaused;
}

}  // namespace Vezododod::ZoltGame
