#include "games/cars/list/CarListMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/controls/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/physics/effectors/Effectors.h"
#include "engine/physics/joints/Joints.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

namespace {

// The rocking stops at this z of the car's quaternion, about 17.3 degrees.
constexpr float MostRock = 0.15f;
constexpr float Radians = 3.14159265358979f / 180;

}  // namespace

void CarMovementSimulator::Initialize() {
  _currentCarWheel = GetComponent<CarWheel>();
  _constantForce = Object().GetOrAddComponent<engine::ConstantForce>();
  _body = GetComponent<Body>();
  if (_body && _currentCarWheel && _currentCarWheel->centerOfMass) {
    _body->SetCenterOfMass(Vec2(_currentCarWheel->centerOfMass->LocalPosition()));
  }
  if (!ScenesManager::IsCarsList()) {
    _forwardTorque = garageForwardTorque;
    _backTorque = garageBackTorque;
  }
  // Made anew each time: the garage stands the car up on every visit.
  _wheels.clear();
  if (_currentCarWheel) {
    for (const Ref<engine::WheelJoint>& joint : _currentCarWheel->wheels) {
      if (joint && joint->ConnectedBody()) _wheels.push_back(&joint->ConnectedBody()->Object());
    }
  }
  _startLocalPosition = Vec2(Object().LocalPosition());
  _initialized = true;
}

void CarMovementSimulator::TorqueConstant(CarSimulationDirection carSimulationDirection) {
  if (!_constantForce) _constantForce = Object().GetOrAddComponent<engine::ConstantForce>();
  _constantForce->SetTorque(static_cast<float>(
      carSimulationDirection == CarSimulationDirection::Front ? _forwardTorque : _backTorque));
}

void CarMovementSimulator::StopConstantTorque() {
  if (_body && _constantForce) _constantForce->SetTorque(0);
}

void CarMovementSimulator::Torque(CarSimulationDirection, float velocity) {
  if (!_body) return;
  _body->AddTorque(std::clamp(velocity, -4000.f, 4000.f) / (_body->Mass() * 1.2f));
}

void CarMovementSimulator::AddUpForce(float value) {
  if (!_body) return;
  if (Object().LocalPosition().y < _startLocalPosition.y + upLimit) _body->AddForce({0, value});
}

void CarMovementSimulator::SimulateSelection() { AddUpForce(4000); }

// The road strip that it would scroll is a caterpillar belt, which none of these cars has.
void CarMovementSimulator::DriveTrack(CarSimulationDirection, float) {}

void CarMovementSimulator::RotateWheels(float angularSpeed) {
  if (!_body) return;
  for (const Ref<SceneObject>& wheel : _wheels) {
    if (!wheel) continue;
    wheel->SetLocalRotation(wheel->LocalRotation() *
                            glm::angleAxis(angularSpeed * 100 * Radians, Vec3(0, 0, 1)));
  }
}

void CarMovementSimulator::OnLateFrame() {
  if (!_initialized) return;
  Quat q = Object().LocalRotation();
  float z = std::clamp(q.z, -MostRock, MostRock);
  if (z != q.z) {
    float degrees = 2 * std::atan2(z, q.w) / Radians;
    if (_body) {
      _body->SetRotation(degrees);
      // Stopped at the end of its rocking: a spin that went on against the stop would press a
      // wheel into the road and throw the car up into the sky.
      if (_body->AngularVelocity() * z > 0) _body->SetAngularVelocity(0);
    } else {
      Object().SetLocalRotation(glm::angleAxis(degrees * Radians, Vec3(0, 0, 1)));
    }
  }
  Vec3 position = Object().LocalPosition();
  if (position.x != _startLocalPosition.x) {
    position.x = _startLocalPosition.x;
    Object().SetLocalPosition(position);
  }
}

void CarsListAnimator::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  _carMovementSimulators = Object().GetComponentsInChildren<CarMovementSimulator>(Search::All);
  // Held to their places along the list from the first move on, so that a push rocks a car
  // without rolling it off down the road.
  for (const Ref<CarMovementSimulator>& simulator : _carMovementSimulators) {
    if (!simulator->IsInitialized()) simulator->Initialize();
  }
  if (carsListRect && carsListRect->Content()) {
    _lastNormalizedPosition = carsListRect->Content()->Object().Position().x;
  }
}

float CarsListAnimator::VelocityContent() {
  if (!carsListRect || !carsListRect->Content()) return 0;
  float position = carsListRect->Content()->Object().Position().x;
  float delta = position - _lastNormalizedPosition;
  _lastNormalizedPosition = position;
  return delta;
}

void CarsListAnimator::OnScrollValueChange() {
  Initialize();
  if (_carMovementSimulators.empty()) return;
  float d = VelocityContent();
  SimulateCars(-d, d > 0 ? CarSimulationDirection::Front : CarSimulationDirection::Back);
}

void CarsListAnimator::SimulateCars(float delta, CarSimulationDirection carSimulationDirection) {
  Initialize();
  for (const Ref<CarMovementSimulator>& simulator : _carMovementSimulators) {
    if (!simulator) continue;
    if (engine::Input::IsPointerDown() && carsListRect) {
      simulator->Torque(carSimulationDirection, carsListRect->Velocity().x);
    }
    simulator->DriveTrack(carSimulationDirection, delta);
    simulator->RotateWheels(delta);
  }
}

void CarList::ChangeCar() {
  if (cars.empty()) return;
  if (current < 0 || current >= static_cast<int>(cars.size())) current = 0;
  if (cars[current]) {
    cars[current]->SetActive(false);
    _transform = cars[current];
  }
  current = current + 1 < static_cast<int>(cars.size()) ? current + 1 : 0;
  Ref<SceneObject> next = cars[current];
  if (!next) return;
  next->SetActive(true);
  if (_transform) {
    next->SetPosition(_transform->Position() + Vec3(0, 3, 0));
    next->SetRotation(_transform->Rotation());
  }
}

}  // namespace Cars
