/*
 * Downloads books as zip archives, unpacks them and tells which books are on the device; it also
 * loads single small files through a cache. `DownloadBook` starts `DownloadZip`, which fetches the
 * archive in ranges, adds up its unpacked size, extracts it on a worker into a "-tmp" folder and
 * renames that into place. The prefs keep each book's progress and the version of its unfinished
 * archive, so that a later try can resume. Running downloads share `downloadingBookSize` and the
 * count of downloads in progress. `Initialize` has to come first, since it sets the paths and
 * loads the prefs.
 */
#include "content/zip/AssetsManager.h"

#include <zip.h>

#include <fstream>
#include <regex>

#include "content/zip/BooksDownloadManager.h"
#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/tasks/Worker.h"

namespace Vezododod::ZoltGame {
namespace {

// A double, so that dividing a byte count by it keeps the fraction.
constexpr double Mebibyte = 1 << 20;
// The share of the progress bar that the transfer takes; extraction has the rest.
constexpr float TransferShare = 0.9f;
// Both ends of an HTTP range are inclusive, so this asks for 2049 bytes.
constexpr const char* ProbeRange = "bytes=0-2048";
// Covers and the like.
constexpr int64_t LargestRemoteFile = 8 << 20;
// A server that sends more than the probe's range is not read on.
constexpr int64_t ProbeBodyBytes = 64 << 10;

// A locale, or a file's key, that is one plain name.
bool IsPlainName(const std::string& name) {
  // The two dot names consist of allowed characters and so need their own test below. An empty
  // name passes.
  static const std::regex plain(R"([A-Za-z0-9_.-]*)");
  return std::regex_match(name, plain) && name != "." && name != "..";
}

// 0 for a file that is not there.
int64_t FileSizeOf(const Path& file) {
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<int64_t>(size);
}

void RemoveQuietly(const Path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// On a read-only or full disk the shelves still open; a download that needs the folder fails
// when it writes, and says so.
void MakeFolder(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Warning("[AssetsManager] Cannot make {}: {}", folder.string(), error.message());
}

}  // namespace

void AssetsManager::OnCreate() { instance = this; }

// A second call does nothing. `_prefs` and the paths are set here, and `GetBookPath` gives nothing
// while `DataPath` is empty.
void AssetsManager::Initialize() {
  if (_isStartInit || _isInit) return;
  _isStartInit = true;
  if (!_prefs) _prefs = Prefs::Load("assets");
  streamingPath = Application::Launch().installFolder;
  cachePath = Device::CacheFolder() / "cache";
  MakeFolder(cachePath);
  ResetDataPath();
  _downloadsInProgress = 0;
  _isInit = true;
  _isStartInit = false;
}

// Takes the first external folder if there is one, and the device's own data folder otherwise.
// Book paths are built from `DataPath` at each call, so a change here moves where books are looked
// for.
void AssetsManager::ResetDataPath() {
  std::vector<Path> external = DiskUtils::GetFilesPaths();
  DataPath = external.empty() ? Device::DataFolder() : external.front();
  MakeFolder(DataPath);
}

void AssetsManager::SetDownloadsInProgress(int count) { _downloadsInProgress = std::abs(count); }

// Id 12 with locale "en" gives "downloading-version-12en-progress". The text is a key in saved
// prefs, so another format would lose the progress stored under this one.
std::string AssetsManager::ProgressKey(int id, const std::string& locale) const {
  return fmt::format("downloading-version-{}{}-progress", id, locale);
}

// Holds the version that the zip on disk belongs to, from the start of a download until the book
// is in place or the archive is forgotten.
std::string AssetsManager::ArchiveKey(const BookData& book) const {
  return fmt::format("downloading-version-{}-{}", book.GetLocaleForSavingPrefs(), book.ProjectID);
}

void AssetsManager::SaveBookProgress(int id, const std::string& locale, float value) {
  if (!_prefs) return;
  _prefs->Set(ProgressKey(id, locale), value);
  _prefs->Save();
}

// Gives 0 both without prefs and for a book that has no saved progress.
float AssetsManager::GetBookProgress(int id, const std::string& locale) const {
  if (!_prefs) {
    Log::Info("prefs is null!");
    return 0;
  }
  return _prefs->Get(ProgressKey(id, locale), 0.0f);
}

// Id 12 with locale "en" gives the folder "12-en"; callers append ".zip" and "-tmp" for its
// archive and its extraction. An empty path means that the book has no place, and callers must
// test for it before they append anything.
Path AssetsManager::GetBookPath(int id, const std::string& locale) const {
  if (!IsPlainName(locale) || DataPath.empty()) return {};
  return PathInside(DataPath, fmt::format("{}-{}", id, locale)).value_or(Path());
}

Path AssetsManager::GetBookStreamingPath(const BookData& book) const {
  if (!IsPlainName(book.LocaleBook)) return {};
  return streamingPath / "files" / fmt::format("{}-{}", book.ProjectID, book.LocaleBook);
}

// Goes by the list of shipped projects and the locale "en" alone; it does not look for the files.
bool AssetsManager::HasBookStreamingAssetsData(const BookData& book) const {
  return loadFromStreamingAssets && book.LocaleBook == "en" && shippedProjects() &&
         shippedProjects()->Contains(book.ProjectID);
}

// The version stamp alone is not enough, because `DeleteBook` removes the folder without touching
// the stamp.
bool AssetsManager::IsBookDownloaded(const BookData& book, bool checkInStreamingAssets) const {
  Path folder = GetBookPath(book);
  if (book.DownloadedVersion() == book.Version && !folder.empty() && exists(folder)) return true;
  return checkInStreamingAssets && HasBookStreamingAssetsData(book);
}

// A book whose folder is not there has nothing to update, so it gives false even though its
// version differs.
bool AssetsManager::IsBookNeedToUpdate(const BookData& book) const {
  if (HasBookStreamingAssetsData(book) || book.DownloadedVersion() == book.Version) return false;
  Path folder = GetBookPath(book);
  return folder.empty() || exists(folder);
}

// A finished download removes its zip, so one that is still there with the current version
// recorded belongs to a download that did not finish. It may be complete and only lack its
// extraction.
bool AssetsManager::IsPartiallyDownloaded(const BookData& book) const {
  Path folder = GetBookPath(book);
  return !folder.empty() && _prefs && std::filesystem::exists(folder.string() + ".zip") &&
         _prefs->Get(ArchiveKey(book), "") == book.Version;
}

// A readable book still counts as not loaded while an archive of its current version lies beside
// it.
bool AssetsManager::IsBookNotLoaded(const BookData* book) const {
  if (!book) {
    Log::Info("Book is null");
    return true;
  }
  return !IsBookDownloaded(*book, true) || IsPartiallyDownloaded(*book);
}

bool AssetsManager::IsBookNeedUpdate(const BookData* book) const {
  if (!book) {
    Log::Info("Book is null");
    return true;
  }
  return IsBookDownloaded(*book, true) ? IsBookNeedToUpdate(*book) : true;
}

// An empty list gives false, which `all_of` alone would not. A null entry also makes it false, and
// shipped books do not count unless they were downloaded.
bool AssetsManager::IsAllBooksDownloaded(const std::vector<BookRef>& books) const {
  return !books.empty() && std::ranges::all_of(books, [&](const BookRef& b) {
    return b && IsBookDownloaded(*b, false);
  });
}

bool AssetsManager::IsAnyBooksDownloaded(const std::vector<BookRef>& books) const {
  return std::ranges::any_of(books,
                             [&](const BookRef& b) { return b && IsBookDownloaded(*b, false); });
}

// The folder is tested first, since an empty path would turn into the bare name ".zip". The
// progress is cleared even when the book has no place.
void AssetsManager::DeleteBook(int id, const std::string& locale) {
  if (Path folder = GetBookPath(id, locale); !folder.empty()) {
    RemoveQuietly(folder);
    RemoveQuietly(folder.string() + ".zip");
  }
  SaveBookProgress(id, locale, 0);
}

// Takes "folder|percent": "12-en-tmp|37" stores 0.37 under "12-en-tmp". The last bar divides the
// two, so the folder's path may contain bars itself. Text without a folder, or whose tail is not
// wholly a number, is ignored.
void AssetsManager::UnzipProgressCallback(const std::string& message) {
  size_t bar = message.rfind('|');
  if (bar == std::string::npos || bar == 0) return;
  int percent = 0;
  std::string tail = message.substr(bar + 1);
  auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), percent);
  if (error != std::errc() || end != tail.data() + tail.size()) return;
  unZipProgressMap[message.substr(0, bar)] = percent / 100.0f;
}

float AssetsManager::UnzipProgress(const std::string& folder) const {
  auto found = unZipProgressMap.find(folder);
  return found == unZipProgressMap.end() ? 0 : found->second;
}

// A full http or https address passes unchanged, and "books/12.zip" becomes a path under the
// server's "/content/". Other schemes, absolute paths, names with a colon and those that
// `PathInside` turns down give an empty string, which `DownloadZip` and `Load` treat as a failure.
std::string AssetsManager::AddressOf(const std::string& location) {
  if (location.starts_with("http://") || location.starts_with("https://")) return location;
  if (location.empty() || location.find("://") != location.npos || location.starts_with("/") ||
      location.find(':') != location.npos || !PathInside("/", location)) {
    return {};
  }
  return Application::Launch().server + "/content/" + location;
}

void AssetsManager::DownloadBook(BookRef book, Handlers handlers, CancelAction& cancelCallback) {
  // Cleared first, so that after an early return the caller holds no action from an earlier
  // download.
  cancelCallback = nullptr;
  if (!book) {
    Log::Info("Can't download null!");
    return;
  }
  // Shows the progress saved by an earlier try, before it is known whether this one may start.
  if (handlers.onProgress) {
    handlers.onProgress(book, GetBookProgress(book->ProjectID, book->LocaleBook));
  }
  if (_downloadsInProgress >= SIMULTANEOUS_DOWNLOADS_COUNT) {
    handlers.onFail(book, Error::QUEUE_IS_FULL);
    return;
  }
  Job job{book, std::move(handlers), std::make_shared<std::atomic<bool>>(false)};
  // Only raises a flag, which the transfer loop and `UnzipRoutine` look at once a frame. The flag
  // is shared, so the action may still be called after the job has ended and then changes nothing.
  cancelCallback = [cancel = job.cancel] { *cancel = true; };
  StartRoutine(DownloadZip(std::move(job)));
}

Task<> AssetsManager::DownloadZip(Job job) {
  BookData& book = *job.book;
  Path folder = GetBookPath(book);
  std::string url = AddressOf(book.ZipPath);
  SetDownloadsInProgress(_downloadsInProgress + 1);
  _downloadingBookData = job.book;
  if (folder.empty() || url.empty()) {
    Log::Warning("[Asset Download] {} has no place or address of its own", book.ToString());
    Finish(job);
    co_return job.handlers.onFail(job.book, Error::INVALID_CONNECTION);
  }
  // An extraction of this folder that was left behind ends before anything here is touched.
  if (auto earlier = _unzips.find(folder); earlier != _unzips.end()) {
    // Copied out of the map because `UnzipRoutine` erases the entry, which can happen during this
    // wait.
    Task<> pending = earlier->second;
    co_await pending;
  }

  Path zip = folder.string() + ".zip", tmp = folder.string() + "-tmp";
  // The transfer appends to the zip it finds, so a part of another version has to go first or the
  // two would be joined in one file.
  if (exists(zip) && _prefs->Get(ArchiveKey(book), "") != book.Version) RemoveQuietly(zip);
  // Recorded before the first byte arrives, so that an interrupted zip is known to be of this
  // version and can be resumed.
  _prefs->Set(ArchiveKey(book), book.Version);
  _prefs->Save();
  // Clears the old book and any unfinished extraction but leaves the zip, which the transfer may
  // continue.
  PrepareBookFolder(folder);
  book.SetIsLowQuality(false);

  Outcome outcome = Outcome::Failed;
  // Only `Failed` is tried again. Each attempt goes on from the bytes already in the file, so what
  // earlier ones wrote is not fetched twice.
  for (int attempt = 0; attempt < Attempts && outcome == Outcome::Failed; ++attempt) {
    outcome = co_await DownloadRoutine(url, zip, job);
  }
  if (outcome == Outcome::NoSpace) {
    Finish(job);
    co_return job.handlers.onFail(job.book, Error::NOT_ENOUGH_DISK_SPACE);
  }
  if (outcome == Outcome::Cancelled) {
    Finish(job);
    co_return job.handlers.onCancel(job.book);
  }
  if (outcome != Outcome::Completed) {
    // After a plain failure the partial zip stays for the next try; only a refused one is
    // forgotten.
    if (outcome == Outcome::Refused) ForgetArchive(book, zip);
    Finish(job);
    co_return job.handlers.onFail(job.book, Error::INVALID_CONNECTION);
  }

  // What the archive says it unpacks to must fit, on the disk and in what a book may be.
  int64_t mostBytes =
      std::min(MostBytesOf(book.ZipSize), MostInflation * static_cast<int64_t>(FileSizeOf(zip)));
  // The worker hands back an exception as text, so an empty `refusal` means that the size was
  // found and is within the limit.
  auto [inflated, refusal] =
      co_await RunOnWorker([zip, mostBytes]() -> std::pair<int64_t, std::string> {
        try {
          return {InflatedSize(zip, mostBytes), ""};
        } catch (const std::exception& error) {
          return {-1, error.what()};
        }
      });
  if (!refusal.empty()) {
    Log::Warning("[Asset Download] {}: {}", zip.string(), refusal);
    ForgetArchive(book, zip);
    Finish(job);
    co_return job.handlers.onFail(job.book, Error::INVALID_CONNECTION);
  }
  downloadingBookSize = static_cast<float>(static_cast<double>(inflated) / Mebibyte);
  // The margin is 1 here because the zip is already on the disk and only the unpacked files must
  // still fit.
  if (!HasSpaceForBook(1)) {
    PrepareBookFolder(folder);
    // This finishes the job and calls `onCancel` itself; another `Finish` here would count the
    // download down twice. The zip and its version stay, so a later try need not fetch them again.
    OnEnoughSpace(job, true);
    co_return;
  }

  Outcome unzipped = co_await UnzipRoutine(zip, folder, job, mostBytes);
  // The complete zip stays after a cancelled extraction. The next download finds it at full
  // length, transfers nothing and goes on to unpack it.
  if (unzipped == Outcome::Cancelled) {
    Finish(job);
    co_return job.handlers.onCancel(job.book);
  }
  if (unzipped != Outcome::Completed) {
    // A damaged archive would fail again at every try: the next one fetches it afresh.
    ForgetArchive(book, zip);
    Finish(job);
    co_return job.handlers.onFail(job.book, Error::INVALID_CONNECTION);
  }
  RemoveQuietly(zip);
  Log::Info("Source {}, Destination {}", tmp.string(), folder.string());
  // A rename cannot replace a folder that has content, so this relies on `PrepareBookFolder`
  // having removed the old one. Until here the files lie under "-tmp", and the book's own folder
  // never shows a half-unpacked book.
  std::filesystem::rename(tmp, folder);
  _prefs->DeleteKey(ArchiveKey(book));
  SaveBookProgress(book.ProjectID, book.LocaleBook, 1);
  // Only a book that is on the device is stamped with its version.
  book.SetDownloadedVersion(book.Version);
  Finish(job);
  job.handlers.onSuccess(job.book);
}

Task<AssetsManager::Outcome> AssetsManager::UnzipRoutine(Path zip, Path folder, Job job,
                                                         int64_t mostBytes) {
  Path tmp = folder.string() + "-tmp";
  // Shared with the worker, which may still be running when this routine is gone. Its lambda
  // captures copies and no `this` for the same reason.
  auto stop = std::make_shared<std::atomic<bool>>(false);
  auto percent = std::make_shared<std::atomic<int>>(0);
  Task<bool> worker = RunOnWorker([zip, tmp, stop, percent, mostBytes]() -> bool {
    try {
      Extract(zip, tmp, *stop, *percent, mostBytes);
      // The check runs only if one is set and the extraction was not stopped. Text from it counts
      // as a failure, like an exception from `Extract`.
      if (std::string problem = ReadBack && !*stop ? ReadBack(tmp) : ""; !problem.empty()) {
        throw DecodeError("the book does not read: " + problem);
      }
      return true;
    } catch (const std::exception& error) {
      Log::Warning("[Asset Download] {}: {}", zip.string(), error.what());
      RemoveQuietly(tmp);
      return false;
    }
  });
  // Lets a later download of the same folder wait for this worker even if this routine does not
  // run to its end.
  _unzips[folder] = AwaitWork(worker);
  while (!worker.IsDone()) {
    if (*job.cancel) *stop = true;
    UnzipProgressCallback(fmt::format("{}|{}", tmp.string(), percent->load()));
    // Maps extraction to the last tenth of the bar: 37 percent unpacked gives 0.9 + 0.37 * 0.1 =
    // 0.937.
    job.handlers.onProgress(job.book,
                            TransferShare + UnzipProgress(tmp.string()) * (1 - TransferShare));
    co_await EndOfFrame();
  }
  bool extracted = worker.Result();
  _unzips.erase(folder);
  // Tested before the worker's result, since `Extract` returns normally when stopped and the
  // worker then gives true for a partly filled folder.
  if (*stop) {
    RemoveQuietly(tmp);
    co_return Outcome::Cancelled;
  }
  co_return extracted ? Outcome::Completed : Outcome::Failed;
}

void AssetsManager::PrepareBookFolder(const Path& folder) {
  RemoveQuietly(folder);
  RemoveQuietly(folder.string() + "-tmp");
}

void AssetsManager::ForgetArchive(const BookData& book, const Path& zip) {
  RemoveQuietly(zip);
  _prefs->DeleteKey(ArchiveKey(book));
  SaveBookProgress(book.ProjectID, book.LocaleBook, 0);
}

// `DownloadZip` and `OnEnoughSpace` call this before the closing handler, so a handler that starts
// another download finds the place free.
void AssetsManager::Finish(const Job& job) {
  // The lower bound matters because the setter takes the absolute value: -1 would be counted as 1.
  SetDownloadsInProgress(std::max(0, _downloadsInProgress - 1));
  // A download started later may have put its own book here, which must stay.
  if (_downloadingBookData == job.book) _downloadingBookData = nullptr;
}

// Learns the archive's length from a small probe, then appends one range after another to `file`
// until it is complete. Whatever was written stays on the disk after a failure or a cancellation,
// and the next call resumes from it.
Task<AssetsManager::Outcome> AssetsManager::DownloadRoutine(std::string url, Path file, Job job) {
  HttpResponse probe = co_await Http::Fetch(
      {.url = url, .headers = {{"Range", ProbeRange}}, .sizeLimit = ProbeBodyBytes});
  if (!probe.Ok()) {
    Log::Warning("[Asset Download] {}: {}", url, probe.error);
    co_return Outcome::Failed;
  }
  std::string range = probe.Header("Content-Range").value_or("");
  if (!range.starts_with("bytes 0-")) co_return Outcome::Completed;
  // The total follows the slash: "bytes 0-2048/5000000" gives 5000000. For an unknown length, sent
  // as "*", nothing is parsed, the total stays 0 and the attempt fails.
  size_t slash = range.find('/');
  int64_t total = 0;
  if (slash != range.npos) {
    std::from_chars(range.data() + slash + 1, range.data() + range.size(), total);
  }
  if (total < 1) co_return Outcome::Failed;
  if (total > MostBytesOf(job.book->ZipSize)) {
    Log::Warning("[Asset Download] {} would be {} bytes, more than a book may be", url, total);
    co_return Outcome::Refused;
  }
  // Set before the check below, which reads the size from this member.
  downloadingBookSize = static_cast<float>(total / Mebibyte);
  if (!HasSpaceForBook(DELTA_RESERVED_SIZE)) {
    OnEnoughSpace(job, false);
    co_return Outcome::NoSpace;
  }

  // The file's length is the next byte to ask for: with 300 of 1000 bytes there, the transfer
  // starts at byte 300. At full length the loop is skipped.
  int64_t index = exists(file) ? static_cast<int64_t>(file_size(file)) : 0;
  if (index > total) {
    // Longer than the archive can be: not a part of it.
    RemoveQuietly(file);
    index = 0;
  }
  while (index < total) {
    // The last byte is inclusive, hence the -1. Near the end it may lie beyond the archive; HTTP
    // then sends just what is left, and the size limit is cut to match.
    int64_t last = index + ChunkBytes - 1;
    Log::Debug("[Asset Download] {} bytes {}-{} of {}", url, index, last, total);
    HttpCall call({.url = fmt::format("{}?index={}", url, index),
                   .headers = {{"Range", fmt::format("bytes={}-{}", index, last)}},
                   .sizeLimit = std::min(ChunkBytes, total - index)});
    while (!call.IsDone()) {
      // The range under way is dropped, while those before it are already in the file.
      if (*job.cancel) co_return Outcome::Cancelled;
      float p = call.Progress();
      if (p != 0.5f) {
        float chunk = static_cast<float>(std::min<int64_t>(total - index, ChunkBytes));
        // With 1000 bytes in all, 500 on disk and 0.4 of a last chunk of 500 received, this
        // reports (200 + 500) / 1000 * 0.9 = 0.63.
        job.handlers.onProgress(job.book, (p * chunk + index) / total * TransferShare);
      }
      co_await NextFrame();
    }
    HttpResponse& reply = call.Response();
    std::string starts = fmt::format("bytes {}-", index);
    // Only the range that was asked for may be appended: a whole file, or nothing, is no part.
    if (!reply.Ok() || reply.status != 206 || reply.body.empty() ||
        !reply.Header("Content-Range").value_or("").starts_with(starts)) {
      Log::Warning("[Asset Download] {} at {}: status {} {}", url, index, reply.status,
                   reply.error);
      co_return Outcome::Failed;
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(reply.body.data(), static_cast<std::streamsize>(reply.body.size()));
    // `index` must equal the file's length, so it moves on only after the bytes are flushed. After
    // a failed write the next attempt measures the file again.
    if (!out.flush()) co_return Outcome::Failed;
    index += static_cast<int64_t>(reply.body.size());
    SaveBookProgress(job.book->ProjectID, job.book->LocaleBook,
                     static_cast<float>(index) / total * TransferShare);
  }
  co_return Outcome::Completed;
}

// Needs `downloadingBookSize` to be set for this book. `delta` is a factor: a size of 100 with a
// delta of 2 asks for 200 free. A size of about -1 gives false however much is free.
bool AssetsManager::HasSpaceForBook(float delta) const {
  double free = DiskUtils::CheckAvailableSpace();
  Log::Info(" ### storageSize:{}", free);
  if (std::abs(downloadingBookSize + 1) < 0.01f) return false;
  return downloadingBookSize * delta <= free;
}

// Runs when the space is too small: it sets the saved and the shown progress to 0 and has the
// `BooksDownloadManager`, if there is one, pause all downloads.
void AssetsManager::OnEnoughSpace(Job& job, bool afterTransfer) {
  SaveBookProgress(job.book->ProjectID, job.book->LocaleBook, 0);
  job.handlers.onProgress(job.book, 0);
  // Before the transfer the caller reports the shortage itself; after it, the download ends as
  // cancelled.
  if (afterTransfer) {
    Finish(job);
    job.handlers.onCancel(job.book);
  }
  if (BooksDownloadManager::instance)
    StartRoutine(PauseAllDownloading(BooksDownloadManager::instance));
}

// Wraps the worker's task into one without a result, the kind that `_unzips` holds.
Task<> AssetsManager::AwaitWork(Task<bool> work) { co_await work; }

Task<> AssetsManager::PauseAllDownloading(Ref<BooksDownloadManager> manager) {
  co_await NextPhysicsStep();
  // Tested again because the manager may be gone after the wait.
  if (manager) manager->PauseAll(false);
}

// The most bytes a book may have, for the archive as well as for its unpacked files. Without a
// catalogue size the general limit applies, and a listed size with its margin and slack never
// raises it.
int64_t AssetsManager::MostBytesOf(int64_t catalogueSize) {
  if (catalogueSize <= 0) return MostBookBytes;
  auto allowed = static_cast<double>(catalogueSize) * (1 + CatalogueMargin) + CatalogueSlackBytes;
  return std::min(MostBookBytes, static_cast<int64_t>(allowed));
}

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(const Path& zipFile) {
  int error = 0;
  // The flag makes libzip check the archive's structure on opening. `zip_discard` closes it
  // without writing anything back.
  Archive archive(zip_open(zipFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), zip_discard);
  if (!archive) throw std::runtime_error(fmt::format("not a zip archive ({})", error));
  return archive;
}

zip_stat_t StatOf(zip_t* archive, zip_int64_t index) {
  zip_stat_t stat;
  constexpr zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
  // libzip fills in only the fields it knows and marks them in `valid`, so name and sizes may be
  // read only after this test.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & needed) != needed) {
    throw std::runtime_error("an entry cannot be read");
  }
  return stat;
}

}  // namespace

// Adds up the sizes that the entries state, without unpacking anything, and throws if there are
// too many entries or bytes.
int64_t AssetsManager::InflatedSize(const Path& zipFile, int64_t mostBytes) {
  Archive archive = OpenArchive(zipFile);
  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > MostBookEntries) {
    throw std::runtime_error(fmt::format("{} entries are more than a book has", count));
  }
  int64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_uint64_t size = StatOf(archive.get(), i).size;
    // Compared with what is left, so the sum cannot overflow: with a limit of 100 and 70 used, an
    // entry of 40 exceeds the 30 left and is refused before it is added.
    if (size > static_cast<zip_uint64_t>(mostBytes - total)) {
      throw std::runtime_error(
          fmt::format("it unpacks to more than the {} bytes that it may", mostBytes));
    }
    total += static_cast<int64_t>(size);
  }
  return total;
}

// Starts from an empty folder and throws at the first bad entry, leaving what it wrote for
// `UnzipRoutine` to remove. `stop` is read between entries, so a large one is finished first.
void AssetsManager::Extract(const Path& zipFile, const Path& folder, const std::atomic<bool>& stop,
                            std::atomic<int>& percent, int64_t mostBytes) {
  Archive archive = OpenArchive(zipFile);
  RemoveQuietly(folder);
  std::filesystem::create_directories(folder);
  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > MostBookEntries) throw std::runtime_error("it holds more entries than a book has");
  int64_t written = 0;
  for (zip_int64_t i = 0; i < count && !stop; ++i) {
    zip_stat_t stat = StatOf(archive.get(), i);
    std::string name = stat.name;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive.get(), i, 0, &system, &attributes);
    // For entries made on Unix the upper 16 bits hold the file mode, and 0120000 is the type of a
    // symbolic link. Writing through a link could lead out of the folder.
    bool link = system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000;
    std::optional<Path> target = PathInside(folder, name);
    if (!target || link || name.find('\\') != name.npos) {
      throw std::runtime_error("the entry '" + name + "' would leave the book's folder");
    }
    if (name.ends_with('/')) {
      std::filesystem::create_directories(*target);
      continue;
    }
    // An archive need not list a folder before the files in it.
    std::filesystem::create_directories(target->parent_path());
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), i, 0),
                                                             zip_fclose);
    if (!entry) throw std::runtime_error("the entry '" + name + "' cannot be opened");
    std::ofstream out(*target, std::ios::binary | std::ios::trunc);
    char buffer[1 << 16];
    zip_int64_t read;
    // Counted before they are written, so that a lying entry leaves no more than it said.
    int64_t left = static_cast<int64_t>(stat.size);
    while ((read = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
      if (read > left) {
        throw std::runtime_error("the entry '" + name + "' is longer than its header says");
      }
      // The limit holds for all entries together and counts the bytes really unpacked, where
      // `InflatedSize` could only add up the stated ones.
      if (read > mostBytes - written) {
        throw std::runtime_error(
            fmt::format("it unpacks to more than the {} bytes that it may", mostBytes));
      }
      left -= read;
      written += read;
      out.write(buffer, read);
    }
    // The loop ends at 0 for the end of the entry and at a negative value for an error, so the two
    // are told apart here.
    if (read < 0 || !out.flush()) throw std::runtime_error("the entry '" + name + "' is damaged");
    // Counts entries, not bytes: the third of four gives 75. Folders skip this line.
    percent = static_cast<int>((i + 1) * 100 / count);
  }
}

// Tries the cached copy of this version, then the shipped file, then the network; `forceReload`
// goes straight to the network. A bad file name, an unusable address or a failed load gives
// `onComplete` an empty optional.
void AssetsManager::Load(const std::string& url, const std::string& file,
                         const std::string& version, Callback<std::optional<Bytes>> onComplete,
                         bool forceReload, bool ignoreStreamingPath) {
  std::optional<Path> cached = IsPlainName(file) ? PathInside(cachePath, file) : std::nullopt;
  if (!cached || !_prefs) return onComplete(std::nullopt);
  if (!forceReload && exists(*cached) && _prefs->Get(file, "") == version) {
    return onComplete(ReadFile(*cached));
  }
  if (Path shipped = streamingPath / file;
      !forceReload && !ignoreStreamingPath && exists(shipped)) {
    return onComplete(ReadFile(shipped));
  }
  std::string address = AddressOf(url);
  if (address.empty()) return onComplete(std::nullopt);
  auto save = [this, cached = *cached, file, version, onComplete](std::optional<Bytes> bytes) {
    // An empty reply counts as a failure and does not replace the cached copy.
    if (!bytes || bytes->empty()) return onComplete(std::nullopt);
    ReplaceFile(cached, *bytes);
    // Set after the file is replaced, so that the new version is not recorded for old content.
    _prefs->Set(file, version);
    onComplete(std::move(bytes));
  };
  LoadRemote(address, {this, save}, {this, [onComplete] { onComplete(std::nullopt); }});
}

void AssetsManager::LoadRemote(const std::string& path, Callback<std::optional<Bytes>> onComplete,
                               Callback<std::string> onFail) {
  StartRoutine(LoadRemoteRoutine(path, std::move(onComplete), std::move(onFail)));
}

Task<> AssetsManager::LoadRemoteRoutine(std::string path, Callback<std::optional<Bytes>> onComplete,
                                        Callback<std::string> onFail) {
  // A path that starts with a slash is read from the disk. If that fails, `onComplete` gets an
  // empty optional; `onFail` is called for network errors only.
  if (path.starts_with('/')) {
    std::optional<Bytes> bytes;
    try {
      bytes = ReadFile(path);
    } catch (const std::exception& error) {
      Log::Info("Load data: {} \terror: {}", path, error.what());
    }
    co_return onComplete(std::move(bytes));
  }
  while (_activeLoadingCount >= MostRemoteLoads) co_await NextFrame();
  // No wait lies between the test above and this line, so another routine cannot take the free
  // place in between.
  ++_activeLoadingCount;
  HttpResponse reply = co_await Http::Fetch({.url = path, .sizeLimit = LargestRemoteFile});
  // Given back before either handler runs, so a load started from there can use the place.
  --_activeLoadingCount;
  if (!reply.Ok()) {
    Log::Info("Load data: {} \terror: {}", path, reply.error);
    co_return onFail(reply.error);
  }
  onComplete(Bytes(reply.body.begin(), reply.body.end()));
}

}  // namespace Vezododod::ZoltGame
