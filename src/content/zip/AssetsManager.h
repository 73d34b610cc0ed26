// Where the books that come as zip packs live on the device, and how they get there: a probe for
// the archive's size, then ranges of 1 MiB appended to a file so that a broken download goes on
// where it stopped, then extraction on a worker and a rename that makes the book visible. It also
// keeps a cache of small remote files, such as covers.
#pragma once

#include <atomic>
#include <map>
#include <memory>

#include "content/marks/ServerGameContainerData.h"
#include "content/zip/BookData.h"
#include "core/storage/Prefs.h"
#include "engine/Engine.h"

namespace Vezododod::ZoltGame {

class BooksDownloadManager;

class AssetsManager : public Component {
 public:
  enum class Error { INVALID_CONNECTION, QUEUE_IS_FULL, NOT_ENOUGH_DISK_SPACE };

  static inline Ref<AssetsManager> instance;
  static constexpr int SIMULTANEOUS_DOWNLOADS_COUNT = 10;
  // Free space needed during the transfer, as a multiple of the archive's size.
  static constexpr float DELTA_RESERVED_SIZE = 2.2f;
  static constexpr int64_t ChunkBytes = 1 << 20;
  // A transfer is tried this many times in all.
  static constexpr int Attempts = 4;

  // What a book's archive may hold and unpack to. Past any of these it is refused whole, and
  // nothing of it stays on the device.
  static constexpr int64_t MostBookBytes = int64_t{1} << 30;
  static constexpr int64_t MostBookEntries = 10'000;
  // Of the bytes unpacked to the archive's own size: pictures and sounds hardly shrink.
  static constexpr int64_t MostInflation = 100;
  // Over the size that the catalogue gives for a book: the archive and what it unpacks to may pass
  // it by half of it and a mebibyte.
  static constexpr double CatalogueMargin = 0.5;
  static constexpr int64_t CatalogueSlackBytes = 1 << 20;

  struct Handlers {
    Callback<BookRef, float> onProgress;
    Callback<BookRef> onSuccess;
    Callback<BookRef, Error> onFail;
    Callback<BookRef> onCancel;
  };
  // Asks the download to stop; empty for a download that was refused.
  using CancelAction = std::function<void()>;

  // Once, before the first download; the start scene calls it.
  void Initialize();
  void ResetDataPath();
  bool IsInit() const { return _isInit; }
  // While `Initialize` runs.
  bool IsStartInit() const { return _isStartInit; }

  int DownloadsInProgress() const { return _downloadsInProgress; }
  void SetDownloadsInProgress(int count);
  bool IsDownloadingBook() const { return _downloadsInProgress > 0; }

  void SaveBookProgress(int id, const std::string& locale, float value);
  float GetBookProgress(int id, const std::string& locale) const;

  // Empty when the id or locale would not make a plain name inside the books' folder.
  Path GetBookPath(int id, const std::string& locale) const;
  Path GetBookPath(const BookData& book) const {
    return GetBookPath(book.ProjectID, book.LocaleBook);
  }
  Path GetBookStreamingPath(const BookData& book) const;
  bool HasBookStreamingAssetsData(const BookData& book) const;
  bool IsBookDownloaded(const BookData& book, bool checkInStreamingAssets) const;
  bool IsBookNeedToUpdate(const BookData& book) const;
  bool IsPartiallyDownloaded(const BookData& book) const;
  bool IsBookNotLoaded(const BookData* book) const;
  bool IsBookNeedUpdate(const BookData* book) const;
  bool IsAllBooksDownloaded(const std::vector<BookRef>& books) const;
  bool IsAnyBooksDownloaded(const std::vector<BookRef>& books) const;

  void DownloadBook(BookRef book, Handlers handlers, CancelAction& cancelCallback);
  void DeleteBook(const BookData& book) { DeleteBook(book.ProjectID, book.LocaleBook); }
  void DeleteBook(int id, const std::string& locale);
  void UnzipProgressCallback(const std::string& message);
  float UnzipProgress(const std::string& folder) const;

  // A remote file through the cache: a cached copy of `version`, else the shipped copy, else the
  // network. Calls back with nothing when it cannot be had.
  void Load(const std::string& url, const std::string& file, const std::string& version,
            Callback<std::optional<Bytes>> onComplete, bool forceReload = false,
            bool ignoreStreamingPath = false);
  // A file by its path, handed over whole. A path from the root is a file on the device, read at
  // once; a network one waits while `MostRemoteLoads` are under way. A network load that fails goes
  // to `onFail` alone; a device file that cannot be read reaches `onComplete` as nothing.
  void LoadRemote(const std::string& path, Callback<std::optional<Bytes>> onComplete,
                  Callback<std::string> onFail = {});
  static constexpr int MostRemoteLoads = 6;
  int activeLoadingCount() const { return _activeLoadingCount; }
  // The address to fetch a catalogue location from: http or https, or a name in the service's
  // content folder. Empty for anything else.
  static std::string AddressOf(const std::string& location);
  // The bytes that a book may take on the device, unpacked or as an archive: the catalogue's
  // size (0 for none) with its margin, under the absolute cap.
  static int64_t MostBytesOf(int64_t catalogueSize);
  // The bytes that the archive says it unpacks to, or throws when it holds more entries, or says
  // it unpacks to more bytes, than `mostBytes` and the ratio allow.
  static int64_t InflatedSize(const Path& zipFile, int64_t mostBytes);
  // Extracts every entry, or throws; refuses entries that would land outside `folder`. The bytes
  // are counted as they are written, whatever the compression, and it stops at once when an entry
  // writes more than its header said, or all of them more than `mostBytes`.
  static void Extract(const Path& zipFile, const Path& folder, const std::atomic<bool>& stop,
                      std::atomic<int>& percent, int64_t mostBytes = MostBookBytes);
  // How a book that has come is read back before it counts as downloaded: empty when it reads, else
  // what is wrong with it. It runs on a worker. The book player sets it; without it, a book that
  // unpacks counts.
  static inline std::string (*ReadBack)(const Path& folder) = nullptr;

  Path DataPath;
  Path streamingPath, cachePath;
  bool loadFromStreamingAssets = true;
  float downloadingBookSize = -1;
  BookRef downloadingBook() const { return _downloadingBookData; }

 private:
  enum class Outcome { Completed, Failed, Refused, Cancelled, NoSpace };
  struct Job {
    BookRef book;
    Handlers handlers;
    std::shared_ptr<std::atomic<bool>> cancel;
  };

  void OnCreate() override;
  void OnDisable() override { SavePrefs(); }
  void OnPause(bool paused) override {
    if (paused) SavePrefs();
  }
  void OnQuit() override { SavePrefs(); }
  void SavePrefs() {
    if (_prefs) _prefs->Save();
  }

  // The whole download of one book: the archive, its extraction and the book's keys.
  Task<> DownloadZip(Job job);
  // One try at the archive: the probe, then the missing ranges appended to `file`.
  Task<Outcome> DownloadRoutine(std::string url, Path file, Job job);
  // Unpacks the archive into the book's "-tmp" folder on a worker, reporting its progress.
  Task<Outcome> UnzipRoutine(Path zip, Path folder, Job job, int64_t mostBytes);
  // Clears the book's folder and its extraction, both of which are made afresh.
  static void PrepareBookFolder(const Path& folder);
  bool HasSpaceForBook(float delta) const;
  void OnEnoughSpace(Job& job, bool afterTransfer);
  static Task<> AwaitWork(Task<bool> work);
  static Task<> PauseAllDownloading(Ref<BooksDownloadManager> manager);
  Task<> LoadRemoteRoutine(std::string path, Callback<std::optional<Bytes>> onComplete,
                           Callback<std::string> onFail);
  std::string ArchiveKey(const BookData& book) const;
  std::string ProgressKey(int id, const std::string& locale) const;
  void Finish(const Job& job);
  // Deletes an archive that will never unpack, with its key, so that the next try fetches it
  // afresh.
  void ForgetArchive(const BookData& book, const Path& zip);

  std::shared_ptr<Prefs::Data> _prefs;
  ServerGameMultiContainerData* shippedProjects() const {
    return _serverGameMultiContainerData.get();
  }
  std::shared_ptr<ServerGameMultiContainerData> _serverGameMultiContainerData;
  int _downloadsInProgress = 0;
  int _activeLoadingCount = 0;
  BookRef _downloadingBookData;
  bool _isInit = false, _isStartInit = false;
  std::map<std::string, float> unZipProgressMap;
  // Extractions under way, by output folder; a new one of the same folder waits for them.
  std::map<Path, Task<>> _unzips;

  ENGINE_COMPONENT(AssetsManager, Component,
                   Fields(loadFromStreamingAssets, _serverGameMultiContainerData),
                   Operations(Initialize));
};

}  // namespace Vezododod::ZoltGame
