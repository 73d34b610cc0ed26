/*
 * Moves the garage between departments and decides who may use the painting canvas. GoToDepartment
 * swaps the shelves and leaves the actual change to the shared controller; PrepareCar then
 * switches the canvas on for paint, or off for wheels after a wait. Both departments work on the
 * same canvas, which the wheels reach through PaintDepartment::Instance.
 */
#include "games/cars/garage/Departments.h"

#include "games/cars/garage/PaintTools.h"
#include "games/cars/garage/Stickers.h"

namespace Cars {

namespace {

DepartmentBase* CarsDepartment(const Ref<Vehicles::DepartmentBase>& department) {
  return department ? dynamic_cast<DepartmentBase*>(&*department) : nullptr;
}

}  // namespace

void DepartmentsController::GoToDepartment(int index) {
  DepartmentBase* next = CarsDepartment(Department(index));
  // An index without a department ends here, before the current one pops in, so its shelves stay
  // out. The current one must be looked up before the base call moves on.
  if (!Department(index)) return;
  if (DepartmentBase* current = CarsDepartment(Department(CurrentDepartmentIndex()))) {
    current->PopIn();
  }
  if (next) next->PopUp();
  Vehicles::DepartmentsController::GoToDepartment(index);
}

void PaintDepartment::OnEnable() {
  if (ridadUduzu) ridadUduzu->Touched.Add(this, &PaintDepartment::Touched);
}

void PaintDepartment::OnDisable() {
  if (ridadUduzu) ridadUduzu->Touched.RemoveAllOf(this);
}

void PaintDepartment::Touched() {
  if (ridadUduzu && lastBrush) Vehicles::PlayStampSound(*ridadUduzu, lastBrush->Clip());
}

void PaintDepartment::DeactivateObjects() {
  if (ridadUduzu) ridadUduzu->SetParticle({});
  Vehicles::DepartmentBase::DeactivateObjects();
}

void PaintDepartment::PrepareCar() {
  SetActivePaint(true);
  if (ridadUduzu) ridadUduzu->SetEnabled(true);
  if (lastBrush) lastBrush->UseBrush(false);
}

void PaintDepartment::SetActivePaint(bool value) {
  // The particle is cleared while the canvas is still active, before its object is hidden.
  if (!value && ridadUduzu) ridadUduzu->SetParticle({});
  if (paintCarMesh) paintCarMesh->SetActive(value);
}

void PaintDepartment::SetPaintTexture(std::shared_ptr<Texture> texture) {
  if (ridadUduzu) ridadUduzu->SetPaintTexture(std::move(texture));
}

// The paint stays on the car; only the canvas stops hearing the finger, once the stickers still
// being stamped are in.
void WheelDepartment::PrepareCar() {
  // Coming here again drops the earlier wait, so two never run side by side.
  StopRoutines();
  StartRoutine(SwitchPaintingOff());
}

Task<> WheelDepartment::SwitchPaintingOff() {
  while (DragableSticker::stickersStack >= 1) co_await Seconds(0.1f);
  Ref<PaintDepartment> paint = PaintDepartment::Instance;
  if (paint && paint->ridadUduzu) paint->ridadUduzu->SetEnabled(false);
}

}  // namespace Cars
