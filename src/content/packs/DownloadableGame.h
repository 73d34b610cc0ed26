// What names a content pack, and the signals by which tiles and the downloader speak of one.
#pragma once

#include <string>

#include "analytics/GamesType.h"
#include "core/signals/Signals.h"

namespace Common::ContentPackDownload {

// A label of `pack.yaml`; a pack's name is always one.
using ContentLabel = std::string;

namespace ContentKeyExtensions {

// Empty for a reference that names nothing.
inline std::string GetRuntimeKey(const ContentLabel& label) { return label; }
template <class T>
std::string GetRuntimeKey(const AssetKey<T>& reference) {
  return reference.key;
}

}  // namespace ContentKeyExtensions

class DownloadableGame {
 public:
  DownloadableGame() = default;
  DownloadableGame(ContentLabel label, ::GamesType game, ::MiniGamesType miniGame)
      : _labelReference(std::move(label)), _gamesType(game), _miniGamesType(miniGame) {}

  const ContentLabel& LabelReference() const { return _labelReference; }
  ::GamesType GamesType() const { return _gamesType; }
  ::MiniGamesType MiniGamesType() const { return _miniGamesType; }
  std::string Key() const { return ContentKeyExtensions::GetRuntimeKey(_labelReference); }

 private:
  ContentLabel _labelReference;
  ::GamesType _gamesType{};
  ::MiniGamesType _miniGamesType{};

  ENGINE_RECORD(DownloadableGame, Fields(_labelReference, _gamesType, _miniGamesType));
};

enum class GameState {
  Lock,  // of a tile that has not asked yet
  CanDownload,
  IsLoading,   // at the head of the queue
  Processing,  // waiting behind it
  Error,       // never sent
  Complete,
};

// --- Requests to the downloader ---

struct TryDownloadStartSignal : ASignal<DownloadableGame> {};
struct SizeGetSignal : ASignal<ContentLabel> {};

// --- News from it. A text is the pack's key. ---

// In MiB.
struct SizeReceivedSignal : ASignal<std::string, float> {};
struct DownloadStateChangedSignal : ASignal<std::string, GameState> {};
// From 0 to 1.
struct UpdateDownloadSignal : ASignal<std::string, float> {};
struct DownloadStartedSignal : ASignal<DownloadableGame> {};
struct DownloadSucceededSignal : ASignal<DownloadableGame> {};

// --- From tiles and screens ---

// Something was deleted, so every tile must ask for its state again.
struct DeleteGameSignal : ASignal<> {};
struct DownloadStateVisualizationUpdatedSignal : ASignal<> {};
struct ResetGameDownloadSignal : ASignal<> {};
struct CloseDiskSpaceAlert : ASignal<> {};
struct RepeatDiskSpaceAlert : ASignal<> {};

}  // namespace Common::ContentPackDownload
