// Stands the kept car up in its garage when the garage starts: still, painted on a readable copy of
// its picture, with its outline kept for the track, and takes the loading screen down.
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
  void SetupCar(CarView& view);

  // Where the car stands.
  Ref<SceneObject> carPoint;

  ENGINE_COMPONENT(GarageController, Component, Fields(carPoint));
};

}  // namespace Cars
