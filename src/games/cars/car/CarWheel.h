// The drive of the car that the child plays with, on the car's main body, which wheel joints hold
// to its wheel bodies. On a track one finger drives: the half of the screen ahead of the car
// drives, the other half brakes, and once the car almost stands it drives backwards; the further
// the finger lies from the middle, the higher the limit. A finger that lands on the car lifts it on
// a spring. Every step it also keeps the car from tipping over, runs the wheel smoke and tells the
// driver how the car goes.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/view/Camera.h"

namespace engine {
class ParticleSystem;
class SpringJoint;
class WheelJoint;
}  // namespace engine

namespace Cars {

class CarSounds;
class GetOnRoad;
class HeroAnimation;

// Which wheels the motor drives: those whose body's name holds "Rear", "Front", or all.
enum class DriveUnit { RearWheeDrive, AllWheelDrive, FrontWheeDrive };

class CarWheel : public Component, public CollisionHandler {
 public:
  // The car that was made last.
  static inline Ref<CarWheel> instance;

  DriveUnit driveUnit = DriveUnit::RearWheeDrive;
  std::vector<Ref<engine::WheelJoint>> wheels;
  Ref<SceneObject> car;
  float maxSpeed = 2000, motorTorque = 500, breakTorque = 250, speedUp = 10;
  float curSpeed = 0, tmpMaxSpeed = 2000;
  Ref<SceneObject> centerOfMass;
  Ref<Body> rb2d;
  std::vector<Ref<engine::ParticleSystem>> smokeParticles;
  Ref<SceneObject> cameraTrack;
  // How far the finger lies from the middle towards the edge, 0 to 1; 0 without a finger.
  float currentTouchPosition = 0;
  Ref<HeroAnimation> heroAnimation;
  std::vector<Ref<Collider>> collider2Ds;
  bool accelerate = false, breaks = false, isSkiing = false, isPressedInCamera = false;
  bool canDragCar = false, isInteractive = true;
  float currentMaxSpeed = 2000;
  // Raised by the loop, the finish and the ways out of a track: what clings to the car lets go.
  Event<> onCarInLoop;

  bool isDragging() const { return _dragging; }
  int Direction() const { return _direction; }
  bool CheckWheelOnRoad() const;
  void StopDragCar();
  void WheelParticleControl(float rateOverTime, float rateOverDistance, DriveUnit unit);
  void SetUpForTrack();
  // The set-up of the first frame, run again once the race has placed the car.
  void Setup();
  // Every wheel motor off.
  void StopMotors();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnPause(bool paused) override;
  void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
  void OnCollisionStay(const Collision& collision) override;

  void LimitTilt();
  void StandOnWheels();
  // Whether a solid collider of the car overlaps a solid one of something else.
  bool PressesIntoAnything() const;
  void TouchDrive(float x);
  void Accelerate();
  void Break();
  void SetValueOnWheel(DriveUnit unit);
  void UpdateMouseButtonUp();
  Vec3 GetMousePoint() const;
  void StartDragCar();
  bool DragCar();
  void ShowSmoke();
  void UpdateHeroAnimation();
  std::vector<Ref<Body>> Bodies() const;
  void SetSuspensionFrequency(float frequency);

  struct Emission {
    Ref<engine::ParticleSystem> particles;
    void Set(float rateOverTime, float rateOverDistance) const;
  };

  // Degrees of turn either way beyond which the car lies on its roof.
  static constexpr float OnItsRoof = 90;
  // A car stood up again rises by these steps, at most as high as a car is long, until it is clear.
  static constexpr float LiftStep = 0.1f;
  static constexpr int MostLiftSteps = 40;

  Ref<engine::WheelJoint> _headWheel;
  float _motorSpeed = 0, _maxMotorTorque = 0;
  int _direction = -1;
  std::vector<Ref<GetOnRoad>> _wheelsOnRoad;
  bool _showSmoke = true;
  std::vector<Emission> _smokesOfWheel;
  Emission _targetSmokeEmission;
  int _screenHalf = 0;
  Ref<Camera> _mainCamera;
  bool _dragging = false;
  Ref<SceneObject> _dragPoint;
  Ref<engine::SpringJoint> _dragSpring;
  Vec2 _dragPointOffset{};
  float _dragLastPos = 0;
  float _wheelJointFrequency = 2;
  double _timeWaiting = 0;
  Ref<CarSounds> _carSound;
  // The body itself touched something solid in the last step; a wheel's own touches are its own.
  bool _bodyTouched = false;

  ENGINE_COMPONENT(CarWheel, Component,
                   Fields(driveUnit, wheels, maxSpeed, motorTorque, breakTorque, speedUp,
                          centerOfMass, smokeParticles, cameraTrack, heroAnimation, canDragCar,
                          isInteractive),
                   Operations(StopDragCar, SetUpForTrack));
};

}  // namespace Cars
