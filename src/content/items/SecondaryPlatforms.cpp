/*
 * Reports a tap on a sub-game's tile and then opens its scene, handing over the asset that goes
 * with it. OnItemDownloaded does both in that order, while OnSceneLoadInvoked alone opens the
 * scene without a report.
 */
#include "content/items/SecondaryPlatforms.h"

#include "content/packs/DownloadAnalyticsSender.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Common::ContentPackDownload {

using Game::Analytics::SendSubGameTapEventSignal;

void GamePlatformWithLoadableAsset::OnItemDownloaded() {
  SendSubGameTapEvent();
  OnSceneLoadInvoked();
}

void GamePlatformWithLoadableAsset::OnSceneLoadInvoked() {
  GlobalSceneManager::Instance->LoadSceneWithLoadableAsset(
      ContentKeyExtensions::GetRuntimeKey(_sceneToLoad), _assetToLoad, delay, true, false);
}

void GamePlatformWithLoadableAsset::SendSubGameTapEvent() {
  Signals::Get<SendSubGameTapEventSignal>().Dispatch(std::string(EnumName(game.MiniGamesType())),
                                                     Object().Name() + "_Game");
}

// For a type Sorting and a tile Shapes this sends "Sorting_Shapes" and "Shapes", where the base
// sends "Sorting" and "Shapes_Game".
void SortingGamePlatformWithLoadableAsset::SendSubGameTapEvent() {
  Signals::Get<SendSubGameTapEventSignal>().Dispatch(
      fmt::format("{}_{}", EnumName(game.MiniGamesType()), Object().Name()), Object().Name());
}

}  // namespace Common::ContentPackDownload
