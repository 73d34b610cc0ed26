#pragma once

#include <deque>

#include "content/packs/DownloadHelpers.h"
#include "core/scene/ComponentSingleton.h"

namespace Common::ContentPackDownload {

// Downloads the packs that `TryDownloadStartSignal` asks for, one at a time and in that order. Any
// failure empties the queue; nothing is tried again until the child taps again.
class ContentPackDownloader : public ComponentSingleton<ContentPackDownloader> {
 public:
  GameState GetItemState(const std::string& key) const;
  static bool IsAssetDownloaded(const std::string& key);
  bool IsInQueue(const std::string& key) const;

  // Several labels may name one downloaded pack, as the three book shelves do: a download through
  // one of them brings the others too, and a deletion through one takes the others with it.
  static std::vector<std::string> KeysSharingPacksWith(const std::string& key);
  // Marks those of them that now have nothing left to fetch, and tells their tiles.
  static void MarkSharedPacks(const std::string& key);
  // Clears those of them that now have something to fetch again.
  static void ForgetSharedPacks(const std::string& key);
  // The downloaded keys besides the key and those sharing its packs: what deleting the key must
  // leave, with what it needs (the cars need the planes' pack, which is a game of its own too).
  static std::vector<std::string> KeysKeptBesides(const std::string& key);

 private:
  // MiB that must stay free besides the pack.
  static constexpr float SpareSpace = 10;

  void OnAwakened() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartGetSize(const ContentLabel& label) { _sizeGetter->GetSize(label); }
  void OnTryDownloadStarted(const DownloadableGame& game);
  void Enqueue(const DownloadableGame& game, bool isConnected);
  Task<> DownloadQueue();
  // Each tells whether it went well, and has shown the screen that says why not.
  Task<bool> InitializeDownload(DownloadableGame game);
  Task<bool> StartDownload(DownloadableGame game);
  void ResetQueue();

  Ref<DownloadProgressUpdater> _updater;
  Ref<DownloadSizeGetter> _sizeGetter;
  Ref<DownloadErrorHandler> _errorHandler;
  // Its head is the pack under way.
  std::deque<DownloadableGame> _downloadQueue;
  bool _isDownloading = false;

  ENGINE_COMPONENT(ContentPackDownloader, ComponentSingleton<ContentPackDownloader>,
                   Fields(_updater, _sizeGetter, _errorHandler));
};

}  // namespace Common::ContentPackDownload
