/*
 * Scene helpers that mostly act on the events of `ScenesManager`. The loading screen and the car
 * bodies add their handlers when enabled and remove the same ones when disabled, since the static
 * events outlast the scene's objects. The loading screen itself is reached only by a signal
 * carrying true or false, while the scene's own content is switched the opposite way.
 */
#include "games/cars/screens/Screens.h"

#include "engine/device/Device.h"
#include "engine/net/Network.h"
#include "engine/physics/Body.h"
#include "engine/render/view/Camera.h"
#include "games/cars/scenes/ScenesManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

void ScreenController::OnCreate() {
  if (Instance && &*Instance != this) {
    Object().Destroy();
    // Returns before registering, so `OnDestroy` of the duplicate leaves `Instance` alone.
    return;
  }
  Instance = this;
}

void ScreenController::OnFirstFrame() {
  // Without a main camera the default shape stays and the screen's sleep setting is not touched.
  if (!engine::Camera::Main()) return;
  ScreenType = Cars2::_Utils::CurrentScreenType();
  // A child watching the cars rock should not see the screen go dark.
  engine::Device::KeepsScreenAwake() = true;
}

void ScreenController::OnDestroy() {
  if (Instance && &*Instance == this) Instance = {};
}

void LoadingScreen::OnEnable() { ScenesManager::OnLoadingDone.Add(this, &LoadingScreen::Show); }

void LoadingScreen::OnDisable() { ScenesManager::OnLoadingDone.Remove(this, &LoadingScreen::Show); }

void LoadingScreen::OnDestroy() {
  if (instance && &*instance == this) instance = {};
}

void LoadingScreen::Show() {
  // `SwitchScene` tells of its load twice, and the second word may come after `Hide`. The flag is
  // never reset, so one object hands over once.
  if (_hidden) return;
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
  SetActiveAllCanvases(false);
}

void LoadingScreen::Hide() {
  _hidden = true;
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  SetActiveAllCanvases(true);
}

void LoadingScreen::SetActiveAllCanvases(bool value) {
  for (const Ref<SceneObject>& content : hideContent) {
    // An entry may be unset or already destroyed.
    if (content) content->SetActive(value);
  }
}

void LoadingScreen::HideCurrent() {
  if (instance) {
    instance->Hide();
  } else {
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  }
}

void ArshipMove::OnFirstFrame() {
  // Ends tweens already on the object, so that only `Bob` moves it.
  Tweens::Kill(Ref<SceneObject>(&Object()));
  StartRoutine(Bob());
}

Task<> ArshipMove::Bob() {
  // Each leg from where the last one ended, so the airship never jumps.
  while (true) {
    // From a height of 3 this leg ends at 4 and the next at 3; with the default `time` of 5 a full
    // bob takes 10 seconds.
    co_await Tweens::MoveY(&Object(), Object().Position().y + 1, time).Ease(Ease::InSine);
    co_await Tweens::MoveY(&Object(), Object().Position().y - 1, time).Ease(Ease::OutSine);
  }
}

void Body2dChangeSimulated::GatherBodies() {
  // A flag rather than a test for an empty list, so an object without bodies is searched only
  // once.
  if (_gathered) return;
  _gathered = true;
  for (const Ref<engine::Body>& body : Object().GetComponents<engine::Body>()) {
    _bodies2D.push_back(body);
  }
}

// The bodies start switched off and wait for a track to load.
void Body2dChangeSimulated::OnFirstFrame() { DisableSimulated(); }

void Body2dChangeSimulated::OnEnable() {
  ScenesManager::OnTrackLoaded.Add(this, &Body2dChangeSimulated::EnableSimulated);
  ScenesManager::OnGarageLoaded.Add(this, &Body2dChangeSimulated::DisableSimulated);
}

void Body2dChangeSimulated::OnDisable() {
  ScenesManager::OnTrackLoaded.Remove(this, &Body2dChangeSimulated::EnableSimulated);
  ScenesManager::OnGarageLoaded.Remove(this, &Body2dChangeSimulated::DisableSimulated);
}

void Body2dChangeSimulated::EnableSimulated() {
  GatherBodies();
  for (const Ref<engine::Body>& body : _bodies2D) {
    if (body) body->SetEnabled(true);
  }
}

void Body2dChangeSimulated::DisableSimulated() {
  GatherBodies();
  for (const Ref<engine::Body>& body : _bodies2D) {
    if (body) body->SetEnabled(false);
  }
}

bool Misc::InternetAvailable() {
  return engine::Network::CurrentReachability() != engine::Network::Reachability::None;
}

}  // namespace Cars
