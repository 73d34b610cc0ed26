// The car garage's arrows: they slide the departments past the car, the wall following by layers,
// and hold the scene's input back while a slide runs. The left arrow shows from the second
// department on, the right one up to the last but one, where the map button rises to its place.
// The map and back buttons leave the garage once a visit: whichever acts first, neither acts again.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "games/cars/garage/Departments.h"
#include "games/cars/garage/GarageScenery.h"

namespace Cars {

class UIGarage : public Component {
 public:
  static inline Ref<UIGarage> instance;

  void GoNextDepartment();
  void GoPreviousDepartment();
  int CurrentDepartmentIndex() const { return _currentDepartmentIndex; }
  int GetCurrentDepartmentIndex() const { return _currentDepartmentIndex; }
  // Back to the list of cars.
  void GoOutDoor();
  // On to the map, its loading screen lifted 1.5 s after the map stands.
  void GoMap();
  void ActivateButtons() { SetButtonsActive(true); }
  void DeactivateButtons() { SetButtonsActive(false); }

  static constexpr float RaceButtonMoveSeconds = 1;
  static constexpr float MapLoadingScreenDelay = 1.5f;

  bool canGoMapScene = true;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override { _raceButtonMove.Kill(); }
  void Slide(int oldIndex, bool backwards);
  void ShowArrows();
  void MoveRaceButton(float positionY, const char* state);
  void SetButtonsActive(bool value);

  Ref<DepartmentsController> departmentsController;
  Ref<SceneObject> leftArrow, rightArrow, raceButton;
  // They turn while a slide runs.
  Ref<GearRotation> gears;
  bool _canClickButton = true;
  Ref<Animator> _rightArrowAnimator, _raceButtonAnimator;
  std::vector<Ref<Button>> _raceButtons;
  float _startPos = 0;
  int _currentDepartmentIndex = 0;
  int _departmentsCount = 0;
  Tween _raceButtonMove;

  ENGINE_COMPONENT(UIGarage, Component,
                   Fields(departmentsController, leftArrow, rightArrow, raceButton, gears,
                          canGoMapScene),
                   Operations(GoNextDepartment, GoPreviousDepartment, GoOutDoor, GoMap,
                              ActivateButtons, DeactivateButtons));
};

}  // namespace Cars
