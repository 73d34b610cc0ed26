// The cars on the list rock on their wheels as the child scrolls, as if pushed, and their wheels
// turn; each stays where it stands along the list. In the garage the same simulator gives the car
// its constant pull and its lift.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {
class ConstantForce;
class ScrollView;
}  // namespace engine

namespace Cars {

class CarWheel;

enum class CarSimulationDirection { Back, Front };

class CarMovementSimulator : public Component {
 public:
  int garageForwardTorque = 0, garageBackTorque = 0;
  float upLimit = 5;

  // The set-up, run each time the garage stands the car up: the wheel list is made anew.
  void Initialize();
  void TorqueConstant(CarSimulationDirection carSimulationDirection);
  void StopConstantTorque();
  void Torque(CarSimulationDirection carSimulationDirection, float velocity);
  void AddUpForce(float value);
  void SimulateSelection();
  void DriveTrack(CarSimulationDirection carSimulationDirection, float velocity);
  void RotateWheels(float angularSpeed);

  void TorqueForward() { TorqueConstant(CarSimulationDirection::Front); }
  void TorqueBack() { TorqueConstant(CarSimulationDirection::Back); }
  const std::vector<Ref<SceneObject>>& Wheels() const { return _wheels; }
  bool IsInitialized() const { return _initialized; }

 private:
  void OnLateFrame() override;

  int _forwardTorque = 0, _backTorque = 0;
  Ref<engine::ConstantForce> _constantForce;
  Ref<Body> _body;
  Vec2 _startLocalPosition{};
  std::vector<Ref<SceneObject>> _wheels;
  bool _initialized = false;
  Ref<CarWheel> _currentCarWheel;

  ENGINE_COMPONENT(CarMovementSimulator, Component,
                   Fields(garageForwardTorque, garageBackTorque, upLimit, _forwardTorque,
                          _backTorque),
                   Operations(Initialize, TorqueForward, TorqueBack, StopConstantTorque,
                              SimulateSelection));
};

// Watches the list's scrolling and moves every car on it.
class CarsListAnimator : public Component {
 public:
  void Initialize();
  float VelocityContent();
  void OnScrollValueChange();
  void SimulateCars(float delta, CarSimulationDirection carSimulationDirection);

 private:
  Ref<engine::ScrollView> carsListRect;
  std::vector<Ref<CarMovementSimulator>> _carMovementSimulators;
  float _lastNormalizedPosition = 0;
  bool _isInitialized = false;

  ENGINE_COMPONENT(CarsListAnimator, Component, Fields(carsListRect),
                   Operations(OnScrollValueChange));
};

// Shows one car of a row at a time, the next one dropping in where the last one stood.
class CarList : public Component {
 public:
  void ChangeCar();
  int Current() const { return current; }

 private:
  std::vector<Ref<SceneObject>> cars;
  Ref<SceneObject> _transform;
  int current = 0;

  ENGINE_COMPONENT(CarList, Component, Fields(cars, current), Operations(ChangeCar));
};

}  // namespace Cars
