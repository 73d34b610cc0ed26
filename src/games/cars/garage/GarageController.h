// Stands the kept car up in its garage when the garage starts: still, painted on a readable copy of
// its picture with the painting canvas over it, with its outline kept for the track, and takes the
// loading screen down.
#pragma once

#include "engine/Engine.h"

namespace Cars {

class CarView;

class GarageController : public Component {
 public:
  static inline Ref<GarageController> instance;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  Task<> StartUp();
  void OnEnable() override;
  void OnDestroy() override;
  void SetupCar(CarView& view);
  // Lays the painting canvas over the car's body and hands it the car's paint.
  void SetBoatPaint(CarView& view);

  // Where the car stands.
  Ref<SceneObject> carPoint;
  // The painting canvas, laid over the car while the garage runs.
  Ref<SceneObject> paintCarMesh;

  ENGINE_COMPONENT(GarageController, Component, Fields(carPoint, paintCarMesh));
};

}  // namespace Cars
