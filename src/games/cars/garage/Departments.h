// The car garage's departments, one shown at a time beside the car: paint, then wheels. Each has
// its shelves and platforms, shown while it is current, and makes the car ready for itself when
// the child comes to it; painting goes through the one canvas laid over the car's body.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "games/vehicles/garage/Departments.h"
#include "kit/painting/RidadUduzu.h"

namespace Cars {

using Vehicles::PaintCanvas;

class Brush;

// The shared garage's department, which also pops its shelves up and in.
class DepartmentBase : public Vehicles::DepartmentBase {
 public:
  virtual void PopUp() {}
  virtual void PopIn() {}

 private:
  ENGINE_COMPONENT(DepartmentBase, Vehicles::DepartmentBase);
};

// The garage's departments in their order, as in the shared garage; entering one tells the
// analytics which.
class DepartmentsController : public Vehicles::DepartmentsController {
 public:
  // The department left pops its shelves in, the one entered pops them up and readies the car.
  void GoToDepartment(int index);

 private:
  ENGINE_COMPONENT(DepartmentsController, Vehicles::DepartmentsController,
                   Operations(GoToDepartment));
};

class PaintDepartment : public DepartmentBase {
 public:
  static inline Ref<PaintDepartment> Instance;

  void DeactivateObjects() override;
  void PrepareCar() override;
  // Off while an upgrade or a wheel is carried: the canvas goes back to its plain particle and
  // hides.
  void SetActivePaint(bool value);
  void SetPaintTexture(std::shared_ptr<Texture> texture);

  Ref<Brush> lastBrush;
  Ref<SceneObject> paintCarMesh;
  Ref<PaintCanvas> ridadUduzu;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  // A touch has landed on the car: a stroke of the paster is heard as it lands.
  void Touched();

  ENGINE_COMPONENT(PaintDepartment, DepartmentBase, Fields(lastBrush, paintCarMesh, ridadUduzu),
                   Operations(SetActivePaint));
};

// Wheels go onto the car by hand here, so the canvas does not paint.
class WheelDepartment : public DepartmentBase {
 public:
  void PrepareCar() override;

 private:
  Task<> SwitchPaintingOff();

  ENGINE_COMPONENT(WheelDepartment, DepartmentBase);
};

}  // namespace Cars
