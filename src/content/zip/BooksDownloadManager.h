// The queue in front of the zip pack downloader: one book downloads at a time, the others wait or
// are paused, and each book's state follows. Any failure empties the queue.
#pragma once

#include "content/zip/AssetsManager.h"

namespace Vezododod::ZoltGame {

class BooksDownloadManager : public Component {
 public:
  struct DownloadingStatus {
    BookRef BookData;
    bool isPaused = false;
    AssetsManager::CancelAction callBack;
  };

  static inline Ref<BooksDownloadManager> instance;

  static inline Event<BookRef> OnStartDownloadBook;
  static inline Event<BookRef, float> OnProgressBook;
  static inline Event<BookRef> OnBookDownloadedBook;
  static inline Event<> OnUpdateButtonsBook;
  static inline Event<> OnCanceledDownloadBook;

  void DownloadBook(BookRef data);
  void PauseDownload(BookRef bookData);
  void ResumeDownloading(BookRef book);
  void PauseAll(bool removeQueue);
  void RemoveFromDownloadQueue(BookRef bookData);
  void DeleteBook(BookRef book);
  void RemoveFromDownloadingQueue(int key);
  bool IsDownloadingBook(const BookData& book) const {
    return _currentDownloadingBookData && _currentDownloadingBookData->ProjectID == book.ProjectID;
  }
  bool InDownloadQueue(const BookData* book) const { return book && Find(book->ProjectID); }
  void BookDownloadingStatus(const BookData& data, bool& inQueue, bool& isPaused);
  int BooksCountInQueue() const { return static_cast<int>(_downloadingBooks.size()); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLanguageChanged();

  void OnProgress(BookRef book, float progress);
  void OnSuccess(BookRef book);
  void OnCancel(BookRef book);
  void OnFail(BookRef book, AssetsManager::Error error);
  void Finalize(BookRef book, bool complete, bool cancelled);

  DownloadingStatus* Find(int id);
  const DownloadingStatus* Find(int id) const {
    return const_cast<BooksDownloadManager*>(this)->Find(id);
  }
  void Put(DownloadingStatus status);
  void Erase(int id);

  // In the order in which the books came; a replaced entry keeps its place.
  std::vector<std::pair<int, DownloadingStatus>> _downloadingBooks;
  BookRef _currentDownloadingBookData;
  bool _canPausedBooks = false;

  ENGINE_COMPONENT(BooksDownloadManager, Component);
};

}  // namespace Vezododod::ZoltGame
