/*
 * Moves the garage from one department to the next and leaves it for the map or the list of cars.
 * An arrow changes the current index, then Slide shows the new department, runs the animation and
 * hides the old one when it ends. The race button rises on reaching the last department and
 * returns on leaving it. Leaving the garage spends `_canClickButton`, which both exits share.
 */
#include "games/cars/garage/UIGarage.h"

#include "analytics/AppTrackZolt.h"
#include "games/cars/ConstantsCars.h"
#include "games/vehicles/LockTouches.h"
#include "games/vehicles/garage/UIGarage.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

void UIGarage::OnFirstFrame() {
  if (!departmentsController) return;
  _departmentsCount = departmentsController->GetDepartmentsCount();
  // Starts at 1 because department 0 is the one shown first.
  for (int i = 1; i < _departmentsCount; ++i) {
    if (Ref<Vehicles::DepartmentBase> other = departmentsController->Department(i)) {
      other->DeactivateObjects();
    }
  }
  departmentsController->GoToDepartment(0);
  ShowArrows();
  if (rightArrow) _rightArrowAnimator = rightArrow->GetComponent<Animator>();
  if (raceButton) {
    _raceButtonAnimator = raceButton->GetComponent<Animator>();
    _raceButtons = raceButton->GetComponentsInChildren<Button>(Search::All);
    // The height is read before anything moves the button, as GoPreviousDepartment sends it back
    // here.
    _startPos = raceButton->Position().y;
  }
  for (const Ref<Button>& button : _raceButtons) {
    if (button) button->Clicked.Add(this, &UIGarage::GoMap);
  }
}

void UIGarage::GoOutDoor() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (!_canClickButton || !scenes) return;
  AppTrackZolt::Current().SendEventWithThreeParams("tapon_backingame");
  _canClickButton = false;
  scenes->LoadSceneWithSceneTransition(
      ConstantsCars::GetSceneWithQualityPathByName(ConstantsCars::OutDoorScene));
}

void UIGarage::GoMap() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  // The flag is cleared only after every check has passed, so a refused tap doesn't use up the one
  // exit.
  if (!_canClickButton || !canGoMapScene || !scenes) return;
  _canClickButton = false;
  scenes->LoadSceneWithSceneTransition(ConstantsCars::GetScenePathByName(ConstantsCars::MapScene),
                                       {}, {}, MapLoadingScreenDelay);
}

void UIGarage::MoveRaceButton(float positionY, const char* state) {
  if (!raceButton) return;
  // Not kept: a later move leaves this one to finish.
  _raceButtonMove = Tweens::MoveY(raceButton, positionY, RaceButtonMoveSeconds);
  if (_raceButtonAnimator) {
    // Slide switches this animator off after a step back, so it has to be on again before a state
    // is played.
    _raceButtonAnimator->SetEnabled(true);
    _raceButtonAnimator->Play(state);
  }
}

void UIGarage::SetButtonsActive(bool value) {
  for (const Ref<SceneObject>& arrow : {leftArrow, rightArrow}) {
    if (!arrow) continue;
    if (auto button = arrow->GetComponent<Button>()) button->SetInteractable(value);
  }
  if (_rightArrowAnimator) _rightArrowAnimator->SetEnabled(value);
}

// With 4 departments, index 0 shows only the right arrow, 1 and 2 show both, and 3 only the left.
// With one department or none, neither shows.
void UIGarage::ShowArrows() {
  if (leftArrow) leftArrow->SetActive(_currentDepartmentIndex > 0);
  if (rightArrow) rightArrow->SetActive(_currentDepartmentIndex < _departmentsCount - 1);
}

void UIGarage::GoNextDepartment() {
  if (!departmentsController || _currentDepartmentIndex >= _departmentsCount - 1) return;
  // The old index is kept because Slide needs it to hide that department at the end.
  int oldIndex = _currentDepartmentIndex++;
  if (_currentDepartmentIndex == _departmentsCount - 1 && rightArrow) {
    MoveRaceButton(rightArrow->Position().y, "RaceButton");
  }
  Slide(oldIndex, false);
}

void UIGarage::GoPreviousDepartment() {
  if (!departmentsController || _currentDepartmentIndex <= 0) return;
  int oldIndex = _currentDepartmentIndex--;
  // The button is up only at the last department, so it is lowered only when that one is left.
  if (oldIndex == _departmentsCount - 1) MoveRaceButton(_startPos, "RaceButtonOnpos");
  Slide(oldIndex, true);
}

// Both departments show while the slide runs; the one left goes once it is over. No tap reaches
// the scene meanwhile.
void UIGarage::Slide(int oldIndex, bool backwards) {
  // This lock is released only in `done`, so every way out of Slide must run `done` once, or the
  // scene stays without input.
  Vehicles::LockTouches::Lock();
  DeactivateButtons();
  if (gears) gears->isAnimate = true;
  if (leftArrow) leftArrow->SetActive(false);
  if (rightArrow) rightArrow->SetActive(false);
  if (Ref<Vehicles::DepartmentBase> next =
          departmentsController->Department(_currentDepartmentIndex)) {
    next->ActivateObjects();
  }
  departmentsController->GoToDepartment(_currentDepartmentIndex);
  Callback<> done(this, [this, oldIndex, backwards] {
    if (gears) gears->isAnimate = false;
    if (Ref<Vehicles::DepartmentBase> old = departmentsController->Department(oldIndex)) {
      old->DeactivateObjects();
    }
    ShowArrows();
    ActivateButtons();
    // Waiting for the end of the slide gives the state started by MoveRaceButton time to play
    // before its animator stops.
    if (backwards && _raceButtonAnimator) _raceButtonAnimator->SetEnabled(false);
    Vehicles::LockTouches::Unlock();
  });
  Ref<Vehicles::GarageAnimations> slides = Vehicles::GarageAnimations::instance;
  // With no animations object the change is immediate: `done` hides the old department and unlocks
  // at once.
  if (!slides) return done();
  backwards ? slides->AnimatePrevious(done) : slides->AnimateNext(done);
}

}  // namespace Cars
