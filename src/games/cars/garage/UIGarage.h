// The car garage's arrows: they slide the departments past the car, the wall following by layers,
// and hold the scene's input back while a slide runs. The left arrow shows from the second
// department on, the right one up to the last but one.
#pragma once

#include "engine/Engine.h"
#include "games/cars/garage/Departments.h"

namespace Cars {

class UIGarage : public Component {
 public:
  static inline Ref<UIGarage> instance;

  void GoNextDepartment();
  void GoPreviousDepartment();
  int CurrentDepartmentIndex() const { return _currentDepartmentIndex; }
  int GetCurrentDepartmentIndex() const { return _currentDepartmentIndex; }

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void Slide(int oldIndex, bool backwards);
  void ShowArrows();

  Ref<DepartmentsController> departmentsController;
  Ref<SceneObject> leftArrow, rightArrow;
  int _currentDepartmentIndex = 0;
  int _departmentsCount = 0;

  ENGINE_COMPONENT(UIGarage, Component, Fields(departmentsController, leftArrow, rightArrow),
                   Operations(GoNextDepartment, GoPreviousDepartment));
};

}  // namespace Cars
