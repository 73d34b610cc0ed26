/*
 * Takes the plane out of the world for a small game and brings it back. Touching the zone shows
 * the enter button, whose click runs Init; Init hides the plane, turns the camera to the target
 * and shows the exit button, whose click runs Exit. `_isInMinigame` makes a second Init or Exit do
 * nothing and keeps the trigger handlers quiet in between.
 */
#include "games/planes/scenecontrol/MiniGameController.h"

#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/vehicles/photo/Photograph.h"

namespace Planes {

namespace {

void FlashWhite() {
  if (auto& photo = Vehicles::Reusable::Photograph::instance) photo->Flash();
}

}  // namespace

void MiniGameController::OnFirstFrame() {
  if (Ref<PlaneBehaviour> plane = LoadedPlane()) _planeObject = &plane->Object();
  GetButtonComponents();
}

void MiniGameController::GetButtonComponents() {
  if (_buttonEnterObject) _minigameEnterButton = _buttonEnterObject->GetComponent<Button>();
  if (_buttonExitObject) _minigameExitButton = _buttonExitObject->GetComponent<Button>();
}

void MiniGameController::OnTriggerEnter(Collider& other) {
  if (_isInMinigame || other.Object().Tag() != ConstantsPlanes::player.name) return;
  EnableEnterButton();
}

void MiniGameController::OnTriggerExit(Collider& other) {
  if (_isInMinigame || other.Object().Tag() != ConstantsPlanes::player.name) return;
  DisableEnterButton();
}

void MiniGameController::EnableEnterButton() {
  if (_buttonEnterObject) _buttonEnterObject->SetActive(true);
  if (!_minigameEnterButton) return;
  // Cleared first, since each entry of the plane adds Init again and one click would run it
  // several times. This drops the handlers of other listeners as well.
  _minigameEnterButton->Clicked.RemoveAll();
  _minigameEnterButton->Clicked.Add(this, &MiniGameController::Init);
}

void MiniGameController::DisableEnterButton() {
  if (_buttonEnterObject) _buttonEnterObject->SetActive(false);
}

void MiniGameController::EnableExitButton() {
  if (_buttonExitObject) _buttonExitObject->SetActive(true);
  if (!_minigameExitButton) return;
  _minigameExitButton->Clicked.RemoveAll();
  _minigameExitButton->Clicked.Add(this, &MiniGameController::Exit);
}

void MiniGameController::DisableExitButton() {
  if (_minigameExitButton) _minigameExitButton->Clicked.RemoveAllOf(this);
  if (_buttonExitObject) _buttonExitObject->SetActive(false);
}

void MiniGameController::Init() {
  if (_isInMinigame) return;
  FlashWhite();
  Ref<PlaneCamera> camera = PlaneCamera::instance;
  if (camera) {
    camera->CanUpdate = false;
    camera->ClearOffset();
    if (_cameraTarget) {
      Vec3 at = _cameraTarget->Position();
      camera->SetPosition({at.x, at.y, CameraZ});
    }
    camera->Zoom(_minigameFov, _zoomDuration);
  }
  if (_mainCollider) _mainCollider->SetEnabled(false);
  if (camera) camera->SetTargetObject(_cameraTarget);
  if (_planeObject) {
    _planeObject->SetActive(false);
    // Moved while hidden, so Exit only has to switch the plane on. A zone at x 100 with an offset
    // of 5 puts it at 105; its own z is kept.
    Vec3 at = Object().Position();
    _planeObject->SetPosition(
        {at.x + _planeExitOffset.x, at.y + _planeExitOffset.y, _planeObject->Position().z});
  }
  DisableEnterButton();
  EnableExitButton();
  Log::Info("Minigame init");
  // Set before the event, so that listeners already see the game as running.
  _isInMinigame = true;
  _onMinigameInit();
}

void MiniGameController::Exit() {
  if (!_isInMinigame) return;
  if (_mainCollider) _mainCollider->SetEnabled(true);
  if (_planeObject) _planeObject->SetActive(true);
  if (PlaneCamera::instance) PlaneCamera::instance->CanUpdate = true;
  DisableExitButton();
  // Cleared before the event, so that listeners see the game as over.
  _isInMinigame = false;
  _onMinigameExit();
  FlashWhite();
  Log::Info("Minigame exit");
}

}  // namespace Planes
