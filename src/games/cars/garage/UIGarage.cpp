#include "games/cars/garage/UIGarage.h"

#include "games/vehicles/LockTouches.h"
#include "games/vehicles/garage/UIGarage.h"

namespace Cars {

void UIGarage::OnFirstFrame() {
  if (!departmentsController) return;
  _departmentsCount = departmentsController->GetDepartmentsCount();
  for (int i = 1; i < _departmentsCount; ++i) {
    if (Ref<Vehicles::DepartmentBase> other = departmentsController->Department(i)) {
      other->DeactivateObjects();
    }
  }
  departmentsController->GoToDepartment(0);
  ShowArrows();
}

void UIGarage::ShowArrows() {
  if (leftArrow) leftArrow->SetActive(_currentDepartmentIndex > 0);
  if (rightArrow) rightArrow->SetActive(_currentDepartmentIndex < _departmentsCount - 1);
}

void UIGarage::GoNextDepartment() {
  if (!departmentsController || _currentDepartmentIndex >= _departmentsCount - 1) return;
  Slide(_currentDepartmentIndex++, false);
}

void UIGarage::GoPreviousDepartment() {
  if (!departmentsController || _currentDepartmentIndex <= 0) return;
  Slide(_currentDepartmentIndex--, true);
}

// Both departments show while the slide runs; the one left goes once it is over. No tap reaches
// the scene meanwhile.
void UIGarage::Slide(int oldIndex, bool backwards) {
  Vehicles::LockTouches::Lock();
  if (leftArrow) leftArrow->SetActive(false);
  if (rightArrow) rightArrow->SetActive(false);
  if (Ref<Vehicles::DepartmentBase> next =
          departmentsController->Department(_currentDepartmentIndex)) {
    next->ActivateObjects();
  }
  departmentsController->GoToDepartment(_currentDepartmentIndex);
  Callback<> done(this, [this, oldIndex] {
    if (Ref<Vehicles::DepartmentBase> old = departmentsController->Department(oldIndex)) {
      old->DeactivateObjects();
    }
    ShowArrows();
    Vehicles::LockTouches::Unlock();
  });
  Ref<Vehicles::GarageAnimations> slides = Vehicles::GarageAnimations::instance;
  if (!slides) return done();
  backwards ? slides->AnimatePrevious(done) : slides->AnimateNext(done);
}

}  // namespace Cars
