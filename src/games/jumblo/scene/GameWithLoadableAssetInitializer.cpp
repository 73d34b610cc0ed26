/*
 * Waits for the game's template to be made, finds its controller and starts it, or logs a reason
 * and returns to the menu. The steps run in a coroutine, so the scene keeps running while the
 * template loads.
 */
#include "games/jumblo/scene/GameWithLoadableAssetInitializer.h"

#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Jumblo {
namespace {

void GiveUp(std::string_view reason) {
  Log::Error("The game in '{}' cannot start. {}", Scenes::Active().Name(), reason);
  // With no scene manager there is no menu to go to, so the error is only logged.
  if (auto scenes = GlobalSceneManager::Instance) scenes->LoadScene(GlobalSceneManager::MenuKey);
}

}  // namespace

void GameWithLoadableAssetInitializer::OnCreate() {
  if (!Instance) Instance = this;
}

Task<> GameWithLoadableAssetInitializer::StartUp() {
  auto scenes = GlobalSceneManager::Instance;
  TemplateKey key = scenes ? scenes->LoadableAsset : _previewGame;
  if (key.key.empty()) co_return GiveUp("It was given no template.");

  _game = Delivery::Instantiate(key, {.parent = Object()});
  co_await Until([this] { return _game.IsDone(); });
  if (!_game.Result()) co_return GiveUp(_game.Failure());

  Ref<SceneController> controller = _game.Result()->GetComponent<SceneController>();
  if (!controller) co_return GiveUp("Its template has no controller.");
  Start(controller);
}

void GameWithLoadableAssetInitializer::Start(Ref<SceneController> controller) {
  // Read before the event, so that listeners to `GameInstantiated` already find the right value.
  IsPassTutorial = UserPreferences::Instance()->GetTutorialPass(Scenes::Active().Name());
  GameInstantiated(controller);
  controller->Object().SetActive(true);
  controller->SetEnabled(true);
  controller->TakeComponentProperties();
  controller->PlayScene();
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
}

}  // namespace Jumblo
