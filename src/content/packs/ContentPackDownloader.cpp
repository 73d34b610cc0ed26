/*
 * Downloads packs one at a time and announces each change of state by signal. A request passes a
 * connection check and joins the queue, which a single coroutine works through: it gets the size,
 * checks the disk, downloads and stores the result. The game in work stays at the front until it
 * is done. A failure ends the run and drops everything still queued. Since keys can share packs, a
 * finished download also marks other keys that have nothing left to fetch.
 */
#include "content/packs/ContentPackDownloader.h"

#include "core/connectivity/InternetChecker.h"
#include "core/storage/DiskUtils.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Common::ContentPackDownload {
namespace {

void Announce(const DownloadableGame& game, GameState state) {
  Signals::Get<DownloadStateChangedSignal>().Dispatch(game.Key(), state);
}

}  // namespace

GameState ContentPackDownloader::GetItemState(const std::string& key) const {
  if (IsAssetDownloaded(key)) return GameState::Complete;
  if (!IsInQueue(key)) return GameState::CanDownload;
  // The queue holds the key here, so front() is valid. The front counts as loading even while its
  // size is still being fetched, when the last state announced was Processing.
  return _downloadQueue.front().Key() == key ? GameState::IsLoading : GameState::Processing;
}

bool ContentPackDownloader::IsAssetDownloaded(const std::string& key) {
  return UserPreferences::GetStatusOfContentPacks(key);
}

// Gathers the names and labels of the packs that carry the key, without the key itself or
// duplicates. With p1 labelled a and b, and p2 labelled b and c, key a gives p1 and b, while key b
// gives p1, a, p2 and c.
std::vector<std::string> ContentPackDownloader::KeysSharingPacksWith(const std::string& key) {
  std::vector<std::string> keys;
  auto add = [&](const std::string& other) {
    if (other != key && !std::ranges::count(keys, other)) keys.push_back(other);
  };
  for (const auto& pack : Assets::Packs()) {
    // What comes with the app is marked by its own tiles.
    if (pack->shipped) continue;
    if (pack->name != key && !std::ranges::count(pack->labels, key)) continue;
    add(pack->name);
    for (const std::string& label : pack->labels) add(label);
  }
  return keys;
}

void ContentPackDownloader::MarkSharedPacks(const std::string& key) {
  for (const std::string& other : KeysSharingPacksWith(key)) {
    // A size above 0 means that the other key still has something to fetch, so it cannot count as
    // downloaded.
    if (IsAssetDownloaded(other) || Delivery::DownloadSize(other) > 0) continue;
    UserPreferences::SetStatusOfContentPacks(other, true);
    Signals::Get<DownloadStateChangedSignal>().Dispatch(other, GameState::Complete);
  }
}

// Undoes MarkSharedPacks for keys that need fetching again, so it has an effect only once their
// content is gone. It sends no signal.
void ContentPackDownloader::ForgetSharedPacks(const std::string& key) {
  for (const std::string& other : KeysSharingPacksWith(key)) {
    if (IsAssetDownloaded(other) && Delivery::DownloadSize(other) > 0) {
      UserPreferences::SetStatusOfContentPacks(other, false);
    }
  }
}

// Lists the downloaded keys that share no pack with the given one. With the packs above, all
// downloaded, key a keeps c and p2 but not b or p1.
std::vector<std::string> ContentPackDownloader::KeysKeptBesides(const std::string& key) {
  const std::vector<std::string> sharing = KeysSharingPacksWith(key);
  std::vector<std::string> kept;
  for (const auto& pack : Assets::Packs()) {
    if (pack->shipped) continue;
    std::vector<std::string> keys = pack->labels;
    keys.push_back(pack->name);
    for (const std::string& other : keys) {
      if (other == key || std::ranges::count(sharing, other) || std::ranges::count(kept, other)) {
        continue;
      }
      if (IsAssetDownloaded(other)) kept.push_back(other);
    }
  }
  return kept;
}

bool ContentPackDownloader::IsInQueue(const std::string& key) const {
  return std::ranges::count(_downloadQueue, key, &DownloadableGame::Key) > 0;
}

void ContentPackDownloader::OnAwakened() {
  if (!_updater) _updater = Object().GetOrAddComponent<DownloadProgressUpdater>();
  if (!_sizeGetter) _sizeGetter = Object().GetOrAddComponent<DownloadSizeGetter>();
  if (!_errorHandler) _errorHandler = Object().GetOrAddComponent<DownloadErrorHandler>();
  // A pack fetched before its labels were kept together counts for all of them.
  std::vector<std::string> marked;
  for (const auto& pack : Assets::Packs()) {
    for (const std::string& label : pack->labels) {
      if (IsAssetDownloaded(label)) marked.push_back(label);
    }
  }
  // Marking waits until the list is complete, so that marks set here do not add to it.
  for (const std::string& label : marked) MarkSharedPacks(label);
}

void ContentPackDownloader::OnEnable() {
  Signals::Get<TryDownloadStartSignal>().AddListener(this,
                                                     &ContentPackDownloader::OnTryDownloadStarted);
  Signals::Get<SizeGetSignal>().AddListener(this, &ContentPackDownloader::StartGetSize);
}

void ContentPackDownloader::OnDisable() {
  Signals::Get<TryDownloadStartSignal>().RemoveListenersOf(this);
  Signals::Get<SizeGetSignal>().RemoveListenersOf(this);
}

void ContentPackDownloader::OnTryDownloadStarted(const DownloadableGame& game) {
  // The game is captured by copy, as the answer may come after the reference has ended.
  VelmoCore::UtilsLocal::InternetConnection::InternetChecker::Instance()->CheckConnection(
      {this, [this, game](bool isConnected) { Enqueue(game, isConnected); }});
}

void ContentPackDownloader::Enqueue(const DownloadableGame& game, bool isConnected) {
  // Checked once the connection is known, so two quick taps whose checks overlap still add one
  // entry.
  if (IsInQueue(game.Key())) return;
  if (!isConnected) {
    _errorHandler->OnConnectionError();
    return Announce(game, GameState::CanDownload);
  }
  _downloadQueue.push_back(game);
  Announce(game, GameState::Processing);
  _updater->SetMinimumPercent(game.Key());
  // A running coroutine picks up the new entry by itself; a second one would work on the same
  // front.
  if (!_isDownloading) StartRoutine(DownloadQueue());
}

Task<> ContentPackDownloader::DownloadQueue() {
  _isDownloading = true;
  // A break skips pop_front, so the failed game is still queued when ResetQueue announces that it
  // can be downloaded again.
  for (; !_downloadQueue.empty(); _downloadQueue.pop_front()) {
    if (!co_await InitializeDownload(_downloadQueue.front())) break;
    if (!co_await StartDownload(_downloadQueue.front())) break;
  }
  _isDownloading = false;
  ResetQueue();
}

// Taken by value so that the coroutine owns its copy across the waits.
Task<bool> ContentPackDownloader::InitializeDownload(DownloadableGame game) {
  if (!co_await _sizeGetter->CacheSize(game.LabelReference())) co_return false;
  float size = UserPreferences::GetCachedSizeOfContentPack(game.Key());
  int64_t freeSpace = DiskUtils::CheckAvailableSpace();
  Log::Debug("[Asset Download] Download {} {} {}", game.Key(), size, freeSpace);
  if (size + SpareSpace > static_cast<float>(freeSpace)) {
    _errorHandler->OnSpaceError();
    co_return false;
  }
  Signals::Get<DownloadStartedSignal>().Dispatch(game);
  Announce(game, GameState::IsLoading);
  co_return true;
}

Task<bool> ContentPackDownloader::StartDownload(DownloadableGame game) {
  Delivery::Download operation(game.Key());
  // Failure is dealt with below through Succeeded().
  operation.Completion().IgnoreFailure();
  _updater->StartUpdateRoutine(operation, game.Key());
  co_await Until([&] { return operation.IsDone(); });
  Log::Debug("[Asset Download] OnDownloadCompleted {}", game.Key());
  _updater->StopUpdateRoutine();
  if (!operation.Succeeded()) {
    _errorHandler->Handle(operation, game.Key());
    co_return false;
  }
  // Stored before the announcement, so that a listener asking GetItemState already gets Complete.
  UserPreferences::SetStatusOfContentPacks(game.Key(), true);
  Announce(game, GameState::Complete);
  MarkSharedPacks(game.Key());
  Signals::Get<DownloadSucceededSignal>().Dispatch(game);
  co_return true;
}

void ContentPackDownloader::ResetQueue() {
  // The exchange empties the member before the first signal, so listeners see the games as no
  // longer queued, and a new request cannot disturb this loop.
  for (const DownloadableGame& game : std::exchange(_downloadQueue, {})) {
    Announce(game, GameState::CanDownload);
  }
}

}  // namespace Common::ContentPackDownload
