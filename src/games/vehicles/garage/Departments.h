// The painting garage: a row of departments that slide past the vehicle. The first paints it,
// the next puts stickers on it; all of it goes through the one painting canvas laid over the
// vehicle's body, which paints the vehicle view's own picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "games/vehicles/Seams.h"
#include "games/vehicles/VehicleData.h"
#include "games/vehicles/VehicleView.h"
#include "kit/painting/RidadUduzu.h"

namespace Vehicles {

using PaintCanvas = VezodOdod::CoreFramework::RidadUduzu;
using VezodOdod::CoreFramework::DrawMode;

class Brush;

// A tool or a colour of a group: another of the group was chosen, so it shows itself unchosen.
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void Notify() = 0;
};

// Every observer under `object`'s parent, `object` included, among active objects.
std::vector<Ref<IObserver>> ObserversBeside(SceneObject& object);

class DepartmentBase : public Component {
 public:
  virtual void ActivateObjects();
  virtual void DeactivateObjects();
  // It has become the department shown.
  virtual void PrepareCar() {}
  Ref<SceneObject> GetObjectFromPool(const std::string& objectName) const;

 protected:
  std::vector<Ref<SceneObject>> departMentObjects;

  ENGINE_COMPONENT(DepartmentBase, Component, Fields(departMentObjects),
                   Operations(ActivateObjects, DeactivateObjects, PrepareCar));
};

// The garage's departments in their order; entering one tells the analytics which.
class DepartmentsController : public Component, public IPaintingGarage {
 public:
  static inline Ref<DepartmentsController> instance;

  void GoToDepartment(int index);
  int GetDepartmentsCount() const { return static_cast<int>(departments.size()); }
  int currentDepartmentIndex() const { return _currentDepartmentIndex; }
  int CurrentDepartmentIndex() const override { return _currentDepartmentIndex; }
  Ref<DepartmentBase> Department(int index) const;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override { Seam<IPaintingGarage>::Fill(*this, *this); }
  void OnDisable() override { Seam<IPaintingGarage>::Empty(*this); }

  std::vector<Ref<DepartmentBase>> departments;
  int _currentDepartmentIndex = 0;

  ENGINE_COMPONENT(DepartmentsController, Component, Fields(departments),
                   Operations(GoToDepartment));
};

// The paint department. Besides its tools it tells the garage how the child paints: a touch
// lands on the vehicle and paints (`onPaintStart`), the stroke or stamp it laid is done
// (`onPaste`), the finger is off (`onPaintEnd`); `BrushPoint` stands where the finger paints, for
// eyes that follow it:
//
//   PaintDepartment: {ridadUduzu: /PaintCanvas, onPaste: [{target: /Garage, call: Hero.Like}]}
class PaintDepartment : public DepartmentBase {
 public:
  static inline Ref<PaintDepartment> instance;

  Ref<SceneObject> BrushPoint() const { return _brushPoint; }
  bool IsPainting() const { return _stroke; }
  Event<> onPaintStart, onPaste, onPaintEnd;

  void DeactivateObjects() override;
  void PrepareCar() override;
  void ClearParticles();
  void SetActivePaint(bool value);
  void SetPaintTexture(std::shared_ptr<Texture> texture);
  void ClearPaintTexture();

  Ref<Brush> lastBrush;
  Ref<SceneObject> paintCarMesh;
  Ref<PaintCanvas> ridadUduzu;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void StartStroke();
  void EndStroke();
  void MoveBrushPoint();

  Ref<SceneObject> _brushPoint;
  bool _stroke = false;

  ENGINE_COMPONENT(PaintDepartment, DepartmentBase,
                   Fields(lastBrush, paintCarMesh, ridadUduzu, onPaintStart, onPaste, onPaintEnd),
                   Operations(ClearParticles, SetActivePaint, ClearPaintTexture));
};

// Puts the kept vehicle in the garage and lays the canvas over its body. Each vehicle kind
// derives it, through `PaintingInitializator<T>`.
class PaintingInitializatorBase : public Component {
 public:
  void EnableRidadUduzu();
  void DisableRidadUduzu();
  const Ref<VehicleView>& CurrentVehicleView() const { return currentVehicleView; }

 protected:
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnStarted() {}
  virtual void SetupVehicle() = 0;
  virtual Ref<VehicleView> SetVehicleView() = 0;

  Ref<SceneObject> _paintMesh;
  Ref<SceneObject> vehicleSpawnPoint;
  Ref<VehicleView> currentVehicleView;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SetupPaint();

  ENGINE_COMPONENT(PaintingInitializatorBase, Component, Fields(_paintMesh, vehicleSpawnPoint),
                   Operations(EnableRidadUduzu, DisableRidadUduzu));
};

template <class T>
class PaintingInitializator : public PaintingInitializatorBase {
 protected:
  void OnCreate() override { vehicleData = VehicleData<T>::instance; }

  Ref<T> vehicleData;
};

}  // namespace Vehicles
