/*
 * Runs one pass of the car through the loop as a small state machine. EnterLoop checks the car,
 * takes its control away and enables the first collider, ChangeCollider swaps to the second, and
 * ExitLoop undoes it all. ClampCamera runs alongside and ends the pass itself if it lasts too
 * long.
 */
#include "games/cars/props/LoopScript.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/Camera.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/RaceController.h"
#include "games/vehicles/sounds/Sound.h"

namespace Cars {

void LoopScript::OnFirstFrame() {
  _car = CarWheel::instance;
  _camera = Camera::Main();
  _heroSound = GetComponent<Vehicles::Sound>();
}

// The car of this visit: the one kept from the list may have been made after the loop's first
// frame.
Ref<CarWheel> LoopScript::Car() {
  if (!_car) _car = CarWheel::instance;
  return _car;
}

void LoopScript::EnterLoop() {
  Ref<CarWheel> car = Car();
  if (!car || !car->rb2d || !firstPc || !secondPc) return;
  if (firstPc->IsEnabled()) return;
  if (DraggableObjects::instance && DraggableObjects::instance->isDragging) return;
  Body& body = *car->rb2d;
  // A car standing still passes this test and gets the push below.
  if (body.Velocity().x < 0 || car->isDragging()) return;
  SetInLoop(true);
  car->onCarInLoop();
  car->StopDragCar();
  car->StopMotors();
  car->WheelParticleControl(0, 0, DriveUnit::AllWheelDrive);
  car->accelerate = true;
  car->SetEnabled(false);
  firstPc->SetEnabled(true);
  secondPc->SetEnabled(false);
  body.MoveRotation(0);
  body.SetAngularVelocity(0);
  car->Object().SetLocalRotation(Quat(1, 0, 0, 0));
  // A slow car loses its own speed first, so the impulse acts from rest.
  if (body.Velocity().x < 5) {
    body.SetVelocity({0, 0});
    body.AddImpulse({50, -100});
  }
  _clampCamera.Stop();
  _clampCamera = StartRoutine(ClampCamera());
}

void LoopScript::ChangeCollider() {
  if (!firstPc || !secondPc || !firstPc->IsEnabled()) return;
  firstPc->SetEnabled(false);
  secondPc->SetEnabled(true);
}

void LoopScript::ExitLoop() {
  if (!_inLoop) return;
  if (firstPc) firstPc->SetEnabled(false);
  if (secondPc) secondPc->SetEnabled(false);
  if (Ref<CarWheel> car = Car()) {
    car->SetEnabled(true);
    car->accelerate = false;
  }
  SetInLoop(false);
  _clampCamera.Stop();
}

void LoopScript::SetInLoop(bool inLoop) {
  // The shared count moves only when the state changes, so ExitLoop followed by OnDestroy
  // subtracts once.
  if (_inLoop != inLoop) _carsInLoops += inLoop ? 1 : -1;
  _inLoop = inLoop;
}

void LoopScript::OnDestroy() { SetInLoop(false); }

void LoopScript::PlayHeroSound() {
  Ref<CarWheel> car = Car();
  if (!car || !_heroSound) return;
  // Wraps the angle to within 180 degrees either way: 350 becomes -10, whose half-angle sine of
  // 0.09 is silent, while 30 gives 0.26 and plays.
  float degrees = std::remainder(car->Object().Angles().z, 360.f);
  // The quaternion's z is the sine of half the turn.
  if (std::abs(std::sin(degrees * 3.14159265f / 360)) >= 0.2f) {
    _heroSound->PlaySoundClip(Random::Range(0, 2));
  }
}

Task<> LoopScript::ClampCamera() {
  double began = engine::Time::Now();
  for (;;) {
    if (engine::Time::Now() - began > LongestRunSeconds) {
      // Returns control even if the car never reaches the exit.
      ExitLoop();
      co_return;
    }
    Ref<CarWheel> car = Car();
    if (_camera && car) {
      Vec3 target(car->Object().Position().x, car->Object().Position().y, -15);
      Vec3 from = _camera->Object().Position();
      // A frame of 0.016 s closes 6.4% of the gap; the cap stops a frame longer than 0.25 s from
      // overshooting.
      float k = std::clamp(engine::Time::Delta() * 4, 0.f, 1.f);
      _camera->Object().SetPosition(from + (target - from) * k);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace Cars
