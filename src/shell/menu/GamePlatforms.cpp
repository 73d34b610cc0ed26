/*
 * Connects taps on platforms with the ring and the scene loader. For a downloaded item the ring's
 * view turns and the camera dives first, and the scene load follows as their callback; for one not
 * downloaded the ring only turns. The legacy platform loads nothing itself and leaves that to
 * listeners of its actions.
 */
#include "shell/menu/GamePlatforms.h"

#include "shell/services/Placements.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "shell/services/scenes/QualitySetter.h"
#include "shell/services/screens/UIController.h"

namespace Common::ContentPackDownload {

using ContentKeyExtensions::GetRuntimeKey;

void GamePlatform::OnAwaken() {
  if (isLocal) MarkDownloaded();
  SceneLoadInvoked.Add(this, [this] {
    Placements::Host().ShowCustomPlacementAsync("islandLoaded", DestroyToken(), "");
  });
}

void GamePlatform::OnItemDownloaded() {
  ContentPlatform()->OnClick({this, &GamePlatform::OnSceneLoadInvoked}, true);
}

void GamePlatform::OnSceneLoadInvoked() {
  GlobalSceneManager::Instance->LoadScene(GetRuntimeKey(sceneToLoad), {}, {},
                                          transitionScreenHideDelay, _canShowLoadingScreen,
                                          _canHideLoadingScreen);
  // Both events follow the load request, and neither waits for the scene to finish loading.
  SceneLoadedAction();
  SceneLoadInvoked();
}

void QualityBasedGamePlatform::OnSceneLoadInvoked() {
  // Any quality other than "SD" gets the ordinary scene.
  bool isLow = QualitySetter::Quality() == "SD";
  GlobalSceneManager::Instance->LoadScene(
      GetRuntimeKey(isLow ? _lowQualitySceneToLoad : sceneToLoad), {}, {},
      transitionScreenHideDelay);
}

void LegacyGamePlatform::OnAwaken() {
  if (auto tile = Object().GetComponentInChildren<IPlatformBookTile>()) {
    tile->SetModifiersTarget(Object());
  }
}

void LegacyGamePlatform::OnClick(const Callback<>& call) {
  UIController::PlayClickSound();
  if (!attraction->HasFirstBook()) return;
  // A ready book opens even before the store is initialised; only a download has to wait for it.
  // On the early returns `call` is not called.
  if (attraction->IsBookReady(_singleContainerData->GetProjectId())) {
    SceneLoadedAction();
  } else {
    if (!attraction->IsStoreInitialized()) return;
    ContentDownloadedAction();
  }
  call();
}

}  // namespace Common::ContentPackDownload
