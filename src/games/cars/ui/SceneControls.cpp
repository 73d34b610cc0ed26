/*
 * Turns taps into scene changes. Each path checks that it may run, marks itself clicked, records
 * what the next scene or the analytics need, and only then asks for the load. The garage choice
 * travels through UserPreferences: CarListItem writes it and CurrentGaragePath reads it when
 * SceneLoader goes back.
 */
#include "games/cars/ui/SceneControls.h"

#include "analytics/AppTrackZolt.h"
#include "content/packs/DownloadableGame.h"
#include "engine/describe/Enum.h"
#include "engine/render/renderers/ShapeRenderer.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarData.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/vehicles/sounds/Sound.h"
#include "shell/services/layout/ContentPositionSaver.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

using Common::ContentPackDownload::ContentKeyExtensions::GetRuntimeKey;

std::string CurrentGaragePath() {
  IslandType garage = UserPreferences::Instance()->GarageName();
  // With no garage stored yet, the standard one is used, so the scene name is never built from
  // `None`.
  if (garage == IslandType::None) garage = IslandType::Standart;
  return ConstantsCars::GetScenePathByName(std::string(ConstantsCars::GarageScenePrefix) +
                                           EnumName(garage));
}

void CarListItem::OnClick() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // `isClicked` is static, so one accepted tap blocks the other tiles too. Without a scene manager
  // the tap still passes and the car is still requested, but the callback then loads nothing.
  if (isClicked || (scenes && !scenes->IsLoadingScreenHidden)) return;
  Ref<CarData> data = CarData::Instance;
  if (!data) return;
  // The parent stands for the entry in both the saved scroll position and the reported name; a
  // tile without a parent stands for itself.
  Ref<SceneObject> entry = Object().Parent() ? Object().Parent() : Ref<SceneObject>(&Object());
  // Set only after the checks above, so a refused tap does not lock the list.
  isClicked = true;
  if (_contentPositionSaver) {
    if (auto saver = _contentPositionSaver->GetComponent<Common::ContentPositionSaver>()) {
      saver->SaveTransformContentsPosition(entry);
    }
  }
  AppTrackZolt& tracker = AppTrackZolt::Current();
  std::string text = EnumName(_type) + " " + entry->Name();
  tracker.CurrentMiniGameType = text;
  tracker.NameOfObject = text;
  tracker.SendEventWithTwoParams("indoor_tapon_subgame");
  UserPreferences::Instance()->SetGarageName(_type);
  // The garage is not opened here: OnSetInMemoryComplete does it once the car data reports back.
  data->SetCarInMemoryAddress(car, {this, &CarListItem::OnSetInMemoryComplete});
}

void CarListItem::OnSetInMemoryComplete() {
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    // The garage takes the loading screen down once its car stands ready.
    scenes->LoadScene(GetRuntimeKey(sceneName), {}, {}, 0, true, false);
  }
}

void MapPieceButton::OnCreate() {
  _currentMaterial = Object().GetComponent<engine::ShapeRenderer>();
  // Remembered so that OnPointerExit can undo the pressed colour.
  if (_currentMaterial) _startColor = _currentMaterial->GetColor();
}

void MapPieceButton::OnPointerEnter() {
  if (_currentMaterial) _currentMaterial->SetColor(PRESSED_BTN_MATERIAL_COLOR);
}

void MapPieceButton::OnPointerExit() {
  if (_currentMaterial) _currentMaterial->SetColor(_startColor);
}

// The first click only: a second one, before the loading screen is up, would ring and load twice.
void MapPieceButton::OnClick() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (_isClicked || !scenes || !scenes->IsLoadingScreenHidden) return;
  _isClicked = true;
  if (auto sound = Object().GetComponent<Vehicles::Sound>()) sound->PlaySound();
  UserPreferences& preferences = *UserPreferences::Instance();
  // The chosen location is stored before the load is requested, so it is in place when the next
  // scene starts.
  preferences.currentGameLocation = locationReference;
  preferences.currentGameLocationBackground = locationBackgroundReference;
  preferences.currentGameLocationKey = locationNameAnalytics;
  AppTrackZolt& tracker = AppTrackZolt::Current();
  tracker.NameOfObject = locationNameAnalytics;
  tracker.SendEventWithThreeParams(AppTrackZolt::TapOnMiniGameEvent);
  scenes->LoadScene(GetRuntimeKey(referenceLoadScene), {}, {}, 0, true, true);
}

void SceneLoader::LetGoOfTheCar() {
  // Does nothing when no car is live, so the callers need not check.
  if (Ref<CarWheel> car = CarWheel::instance) car->onCarInLoop();
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->LoadSceneWithSceneTransition(ConstantsCars::GetScenePathByName(sceneName));
  }
}

void SceneLoader::LoadMap() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // `isButtonClicked` is shared by the map, home, list and garage buttons of this loader:
  // whichever is accepted first shuts out the rest. It is set only once the load can be asked for.
  if (isButtonClicked || !scenes || !scenes->IsLoadingScreenHidden) return;
  isButtonClicked = true;
  scenes->LoadSceneWithSceneTransition(ConstantsCars::GetScenePathByName(ConstantsCars::MapScene),
                                       {}, {}, 1.5f);
}

void SceneLoader::LoadSceneHomeButton(const std::string& sceneName) {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // Unlike LoadMap, this does not wait for the loading screen to be hidden.
  if (isButtonClicked || !scenes) return;
  // The car is let go while its scene is still there, before the load begins.
  LetGoOfTheCar();
  isButtonClicked = true;
  scenes->LoadSceneWithSceneTransition(ConstantsCars::GetSceneWithQualityPathByName(sceneName));
}

void SceneLoader::BackToList() {
  // Checked here as well as in LoadSceneHomeButton, so a repeated tap does not send the event
  // again. The flag is left for that method to set; setting it here would make it refuse.
  if (isButtonClicked) return;
  SendEventBackToGameMenu();
  LoadSceneHomeButton(std::string(ConstantsCars::OutDoorScene));
}

void SceneLoader::LoadPreviousScene(bool) {
  Ref<ScenesManager> manager = ScenesManager::instance;
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (isButtonClicked || !manager || !scenes || !scenes->IsLoadingScreenHidden) return;
  LetGoOfTheCar();
  isButtonClicked = true;
  // The target is worked out at the moment of the tap, from the garage type stored last.
  manager->SwitchScene(CurrentGaragePath(), 0);
}

void SceneLoader::SendEventTapOnMainMenu() {
  AppTrackZolt::Current().SendEventTapOnHomeInMiniGame();
}

void SceneLoader::SendEventBackToGameMenu() {
  AppTrackZolt::Current().SendEventWithThreeParams("tapon_backingame");
}

void SceneLoader::TapSpray(const std::string& sceneName) {
  AppTrackZolt::Current().SendEventVehicle("vehicles_ingame_tapon_spray_button", sceneName);
}

}  // namespace Cars
