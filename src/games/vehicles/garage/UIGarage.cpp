/*
 * Steps the garage from one department to another, one slide at a time. GoNextDepartment and
 * GoPreviousDepartment take the touch lock, set _isAction and change the index; Slide then brings
 * up the new department and hands GarageAnimations a callback to Finish. GarageAnimations moves
 * the background layers beside a timer of the same length, and the timer's end runs that callback,
 * which releases the lock and clears _isAction. GarageListSpacing stands apart: it picks a tool
 * row's spacing from the camera's aspect.
 */
#include "games/vehicles/garage/UIGarage.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "games/vehicles/ConstantsBoat.h"
#include "games/vehicles/LockTouches.h"
#include "games/vehicles/SwitchScene.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Vehicles {

// --- Controls ---

void UIGarage::OnCreate() {
  instance = this;
  _currentDepartmentIndex = 0;
  if (_rightArrow) _rightArrowAnimator = _rightArrow->GetComponent<Animator>();
  if (_raceButton) {
    _raceButtonAnimator = _raceButton->GetComponent<Animator>();
    _raceButtons = _raceButton->GetComponentsInChildren<Button>(Search::All);
    // The resting height is kept here because the button later moves to the right arrow's height,
    // and GoPreviousDepartment has to send it back.
    _raceBtnStartPosY = _raceButton->Position().y;
  }
  for (const Ref<Button>& each : _raceButtons) each->Clicked.Add(this, &UIGarage::GoMap);
}

void UIGarage::OnFirstFrame() {
  if (!departmentsController) return;
  _departmentsCount = departmentsController->GetDepartmentsCount();
  departmentsController->GoToDepartment(_currentDepartmentIndex);
  Signals::Get<Messaging::ScenesSignals::PaintingSceneEnterSignal>().Dispatch();
}

void UIGarage::ShowArrow(const Ref<SceneObject>& arrow, bool shown) {
  if (arrow) arrow->SetActive(shown);
}

void UIGarage::GoNextDepartment() {
  if (_isAction || !departmentsController) return;
  // Until OnFirstFrame has read the count it is 0, so the test is 0 >= -1 and no step is taken.
  if (_currentDepartmentIndex >= _departmentsCount - 1) return;
  LockTouches::Lock();
  _isAction = true;
  int oldIndex = _currentDepartmentIndex++;
  if (_currentDepartmentIndex == _departmentsCount - 1) {
    ShowArrow(_rightArrow, false);
    // The animator is switched on before MoveRaceButton plays a state on it; Finish switches it
    // off after a slide back.
    if (_raceButtonAnimator) _raceButtonAnimator->SetEnabled(true);
    if (_rightArrow) MoveRaceButton(_rightArrow->Position().y, "RaceButton");
  }
  if (_currentDepartmentIndex == 1) ShowArrow(_leftArrow, true);
  Slide(oldIndex, false);
}

void UIGarage::GoPreviousDepartment() {
  if (_isAction || !departmentsController) return;
  if (_currentDepartmentIndex <= 0) return;
  LockTouches::Lock();
  _isAction = true;
  int oldIndex = _currentDepartmentIndex--;
  if (oldIndex == 1) ShowArrow(_leftArrow, false);
  // True only on leaving the last department: with four of them, going from 3 to 2 gives 2 == 4 -
  // 2, while going from 2 to 1 leaves the race button alone.
  if (_currentDepartmentIndex == _departmentsCount - 2) {
    MoveRaceButton(_raceBtnStartPosY, "RaceButtonOnpos");
    ShowArrow(_rightArrow, true);
  }
  Slide(oldIndex, true);
}

// Both departments show while the slide runs; the one left goes once it is over.
void UIGarage::Slide(int oldIndex, bool backwards) {
  SetButtonsActive(false);
  if (Ref<DepartmentBase> next = departmentsController->Department(_currentDepartmentIndex)) {
    next->ActivateObjects();
  }
  Callback<> done(this, [this, oldIndex, backwards] { Finish(oldIndex, backwards); });
  if (Ref<GarageAnimations> slides = GarageAnimations::instance) {
    backwards ? slides->AnimatePrevious(done) : slides->AnimateNext(done);
  }
  departmentsController->GoToDepartment(_currentDepartmentIndex);
  // With no GarageAnimations nothing else would call done, and the touch lock and _isAction would
  // stay set.
  if (!GarageAnimations::instance) done();
}

void UIGarage::Finish(int oldIndex, bool backwards) {
  LockTouches::Unlock();
  if (departmentsController) {
    if (Ref<DepartmentBase> old = departmentsController->Department(oldIndex)) {
      old->DeactivateObjects();
    }
  }
  SetButtonsActive(true);
  if (backwards && _raceButtonAnimator) _raceButtonAnimator->SetEnabled(false);
  _isAction = false;
}

void UIGarage::MoveRaceButton(float positionY, const char* state) {
  if (!_raceButton) return;
  // A move still under way is stopped first, so that two tweens don't pull the button to different
  // heights.
  _raceBtnTweener.Kill();
  _raceBtnTweener = Tweens::MoveY(_raceButton, positionY, RaceButtonMoveSeconds);
  if (_raceButtonAnimator) _raceButtonAnimator->Play(state);
}

void UIGarage::SetButtonsActive(bool value) {
  for (const Ref<SceneObject>& arrow : {_leftArrow, _rightArrow}) {
    if (!arrow) continue;
    if (auto button = arrow->GetComponent<Button>()) button->SetInteractable(value);
  }
  if (_rightArrowAnimator) _rightArrowAnimator->SetEnabled(value);
}

void UIGarage::GoVehicleSelectionScene() { SwitchScene::GoVehicleSelectionScene(); }

void UIGarage::GoMap() {
  if (!CanGoRace) return;
  SwitchScene::BackButtonSelected = false;
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!scenes) return;
  scenes->LoadSceneWithSceneTransition(_raceScene, {}, {}, MapLoadingScreenDelay);
}

// --- Slides ---

void GarageAnimations::OnDestroy() {
  for (Tween& each : _tweens) each.Kill();
  _wait.Kill();
}

void GarageAnimations::Animate(GarageAnimation way, Callback<> onComplete) {
  Signals::Get<Messaging::DepartmentMovementSignal>().Dispatch(way);
  float sign = way == GarageAnimation::Next ? 1 : -1;
  // Finished tweens are dropped at each slide, so the list doesn't grow with every step through
  // the garage.
  std::erase_if(_tweens, [](const Tween& each) { return !each.IsActive(); });
  for (const ParalaxLayer& each : paralaxLayers) {
    if (!each.layer) continue;
    if (each.paralaxMethod == ParalaxMethod::TextureOffset) {
      Ref<RawImage> image = each.layer->GetComponent<RawImage>();
      if (!image) continue;
      Rect uv = image->UvRect();
      float from = uv.x;
      // The two methods have opposite signs but the same look: a larger texture offset shifts the
      // picture left, as a smaller x shifts an object. For Next with a step of 2, an object at x 3
      // goes to 1, and an offset of 3 goes to 5.
      _tweens.push_back(
          Tweens::Value<float>(image, from, from + sign * each.step, time, [image](float x) {
            Rect moved = image->UvRect();
            moved.x = x;
            moved.y = 0;
            image->SetUvRect(moved);
          }).Ease(Ease::Linear));
    } else {
      _tweens.push_back(Tweens::MoveX(each.layer, each.layer->Position().x - sign * each.step, time)
                            .Ease(Ease::Linear));
    }
  }
  _wait.Kill();
  // The timer's value is unused; only its end counts, and it comes even with no layers. The signal
  // goes out before onComplete, so UIGarage still counts as sliding then.
  _wait = Tweens::Value<float>(this, 0, 1, time, [](float) {}).OnComplete(this, [onComplete] {
    Signals::Get<Messaging::DepartmentMovementWaitSignal>().Dispatch();
    onComplete();
  });
}

// --- Layout ---

float GarageListSpacing::SpacingFor(float aspect, float tall, float middle, float wide) {
  // A 4:3 screen (1.33) gets tall, 16:9 (1.78) middle and 2:1 wide; exactly 1.5 already counts as
  // middle.
  if (aspect < 1.5f) return tall;
  if (aspect < 1.85f) return middle;
  return wide;
}

void GarageListSpacing::OnCreate() {
  auto group = GetComponent<HorizontalLayoutGroup>();
  Ref<Camera> camera = Camera::Main();
  if (group && camera) group->SetSpacing(SpacingFor(camera->Aspect(), tall, middle, wide));
}

}  // namespace Vehicles
