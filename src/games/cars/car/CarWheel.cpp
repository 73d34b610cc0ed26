/*
 * Works from the physics step: tilt correction first, then wheel smoke, then the finger's drag or
 * drive and its release, and the driver's animations last. Accelerate and Break only work out a
 * motor speed and torque, which SetValueOnWheel hands to the joints; smoke and animations read the
 * flags, touch position and velocity left behind. Setup has to run beforehand, because it matches
 * wheels, road sensors and smoke by index and picks the driven wheel. canDragCar has to be up
 * before a finger can move the car.
 */
#include "games/cars/car/CarWheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Application.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarSounds.h"
#include "games/cars/car/GetOnRoad.h"
#include "games/cars/car/SleighActivator.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

namespace {

constexpr float Radians = 3.14159265358979f / 180;

// The drag ray lifts only what carries this.
const DeclaredTag CarTag{std::string(ConstantsCars::Car)};

// The car's turn as the z and w of its quaternion, the angle taken into (-180, 180].
struct Turn {
  float z, w;
  // Half the angle goes into the sine, so the limits in LimitTilt are not degrees: a z of 0.2 is
  // about 23 degrees, 0.4 about 47 and 0.5 exactly 60.
  explicit Turn(float degrees) {
    float a = std::remainder(degrees, 360.f) * Radians / 2;
    z = std::sin(a);
    w = std::cos(a);
  }
  // Only the ratio of z to w counts here, so LimitTilt may clamp z and pass the old w without
  // bringing the pair back to unit length.
  static float Degrees(float z, float w) { return 2 * std::atan2(z, w) / Radians; }
};

}  // namespace

void CarWheel::Emission::Set(float rateOverTime, float rateOverDistance) const {
  if (!particles) return;
  particles->Settings().rate = rateOverTime;
  particles->Settings().rateOverDistance = rateOverDistance;
}

void CarWheel::OnCreate() {
  instance = this;
  car = &Object();
  rb2d = GetComponent<Body>();
  _carSound = GetComponent<CarSounds>();
  // The middle is taken once, here; TouchDrive measures the finger against it from then on.
  currentMaxSpeed = maxSpeed;
  // Half the screen, an exact half going to the even neighbour.
  _screenHalf = static_cast<int>(std::nearbyint(engine::Screen::Width() / 2.0));
  // Interpolation stays on only until Setup, which ends by switching it off for the same bodies.
  for (const Ref<Body>& body : Bodies()) body->SetInterpolate(true);
  if (!heroAnimation) heroAnimation = Object().GetComponentInChildren<HeroAnimation>(Search::All);
}

std::vector<Ref<Body>> CarWheel::Bodies() const {
  return Object().GetComponentsInChildren<Body>(Search::All);
}

void CarWheel::OnEnable() {
  ScenesManager::OnTrackLoad.Add(this, &CarWheel::SetUpForTrack);
  auto activator = Object().GetOrAddComponent<CarWheelSleighActivator>();
  if (ScenesManager::IsChristmasScene()) activator->AddSleighTracks();
}

void CarWheel::OnDisable() {
  ScenesManager::OnTrackLoad.Remove(this, &CarWheel::SetUpForTrack);
  auto activator = Object().GetOrAddComponent<CarWheelSleighActivator>();
  if (!ScenesManager::IsChristmasScene()) activator->RemoveSleighTracks();
}

void CarWheel::OnFirstFrame() { Setup(); }

void CarWheel::Setup() {
  _mainCamera = Camera::Main();
  _timeWaiting = engine::Time::Now();
  // Both lists are emptied and sized afresh, so Setup can run again. A wheel without a body or
  // sensor keeps an empty slot, which the loops over these lists skip.
  _wheelsOnRoad.assign(wheels.size(), {});
  _smokesOfWheel.assign(smokeParticles.size(), {});
  collider2Ds = Object().GetComponentsInChildren<Collider>(Search::All);
  for (size_t i = 0; i < wheels.size(); ++i) {
    Ref<Body> wheel = wheels[i] ? wheels[i]->ConnectedBody() : Ref<Body>();
    if (wheel) _wheelsOnRoad[i] = wheel->GetComponent<GetOnRoad>();
    if (i < smokeParticles.size()) _smokesOfWheel[i] = {smokeParticles[i]};
  }
  if (driveUnit != DriveUnit::AllWheelDrive) {
    std::string_view key = driveUnit == DriveUnit::RearWheeDrive ? "Rear" : "Front";
    for (size_t i = 0; i < wheels.size(); ++i) {
      if (i < smokeParticles.size() && smokeParticles[i] &&
          smokeParticles[i]->Object().Name().find(key) != std::string::npos) {
        _targetSmokeEmission = {smokeParticles[i]};
      }
      Ref<Body> wheel = wheels[i] ? wheels[i]->ConnectedBody() : Ref<Body>();
      // The last match wins: with bodies named RearWheel and then MiddleRearWheel, both hold
      // "Rear" and the second becomes the driven wheel. Without a match no wheel is driven when
      // accelerating.
      if (wheel && wheel->Object().Name().find(key) != std::string::npos) _headWheel = wheels[i];
    }
  }
  if (centerOfMass && rb2d) rb2d->SetCenterOfMass(Vec2(centerOfMass->LocalPosition()));
  // The first wheel's frequency stands for all of them when a drag ends. It has to be read outside
  // a drag, while the joints do not hold the stiff value.
  if (!wheels.empty() && wheels[0]) _wheelJointFrequency = wheels[0]->Frequency();
  for (const Ref<Body>& body : Bodies()) body->SetInterpolate(false);
}

void CarWheel::SetUpForTrack() {
  // This flag gates driving and the release of the finger as well as dragging, despite its name.
  canDragCar = true;
  _showSmoke = !ScenesManager::IsChristmasScene();
  if (ScenesManager::IsChristmasScene()) {
    // OnEnable may already have asked for the tracks, so AddSleighTracks has to bear being called
    // again.
    Object().GetOrAddComponent<CarWheelSleighActivator>()->AddSleighTracks();
  }
}

bool CarWheel::CheckWheelOnRoad() const {
  for (const Ref<GetOnRoad>& wheel : _wheelsOnRoad) {
    if (wheel && wheel->onRoad) return true;
  }
  return false;
}

void CarWheel::OnPhysicsStep() {
  LimitTilt();
  if (wheels.size() < 2 || !wheels[0] || !wheels[1]) return;
  // Smoke comes before the reset below because ShowSmoke reads the touch position of the step
  // before; after the reset its test for more than 0.5 would never pass.
  if (!_dragging && _showSmoke) ShowSmoke();
  currentTouchPosition = 0;
  bool started = _carSound && _carSound->StartedEngine();
  // Once Break has raised breaks, the finger is not read again until it lifts and
  // UpdateMouseButtonUp clears the flag; meanwhile the motors keep the braking values they were
  // given.
  if (isInteractive && engine::Input::IsPointerDown() && started && !breaks) {
    isPressedInCamera = true;
    StartDragCar();
    // A drag takes the whole step: driving, the driver's usual animations and the waiting timer
    // are all skipped.
    if (DragCar()) return;
    TouchDrive(engine::Input::PointerPosition().x);
  }
  UpdateMouseButtonUp();
  UpdateHeroAnimation();
  // Fifteen seconds without driving or a release play the waiting animation, and the timer starts
  // over.
  if (engine::Time::Now() > _timeWaiting + 15) {
    if (heroAnimation) heroAnimation->PlayWait();
    _timeWaiting = engine::Time::Now();
  }
}

void CarWheel::LimitTilt() {
  if (!rb2d) return;
  float angle = rb2d->Rotation();
  // Only a car that was out of the drive's hands lies on its roof: the clamp below would turn it
  // there a little more each step, pressing its body into the road, where it wedges for good.
  if (std::abs(std::remainder(angle, 360.f)) > OnItsRoof) {
    StandOnWheels();
    return;
  }
  // A car that lies on something by its body, none of its wheels on the road, is let tip onto its
  // wheels: held level there, its driven wheel would spin in the air for good.
  bool perched = std::exchange(_bodyTouched, false) && !CheckWheelOnRoad();
  if (perched) return;
  Turn turn(angle);
  float z;
  // Tilt to the positive side is pushed back even with wheels on the road, tilt to the negative
  // side only in the air. The impulse grows with the tilt.
  if (turn.z > 0.2f || (turn.z < -0.2f && !CheckWheelOnRoad())) {
    rb2d->AddAngularImpulse(-10 * turn.z);
    z = std::clamp(turn.z, -0.4f, 0.4f);
  } else {
    z = std::clamp(turn.z, -0.5f, 0.5f);
  }
  // Since w is kept, the limit is neared over several steps: 60 degrees gives z 0.5 and w 0.87,
  // and with z cut to 0.4 the car lands at about 49.6, not at 47.
  if (z != turn.z) rb2d->SetRotation(Turn::Degrees(z, turn.w));
}

// Upright where it lay, raised just clear of whatever it lay on, and at rest, so that it drops onto
// its wheels and drives on.
void CarWheel::StandOnWheels() {
  Object().SetRotation(Quat(1, 0, 0, 0));
  // Stops at the first clear height, and after 40 steps of 0.1, which is 4 units, even if
  // something still overlaps.
  for (int step = 0; step < MostLiftSteps && PressesIntoAnything(); ++step) {
    Object().SetPosition(Object().Position() + Vec3(0, LiftStep, 0));
  }
  for (const Ref<Body>& body : Bodies()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

void CarWheel::OnCollisionStay(const Collision& collision) {
  if (collision.other && !collision.other->IsTrigger() && collision.own &&
      &collision.own->Object() == &Object()) {
    _bodyTouched = true;
  }
}

bool CarWheel::PressesIntoAnything() const {
  // The car's own colliders have to be left out, since a wheel overlapping the body would
  // otherwise count as an obstacle and lift the car to the limit. The list is the one Setup
  // gathered.
  auto own = [this](const Collider& collider) {
    return std::ranges::any_of(
        collider2Ds, [&](const Ref<Collider>& mine) { return mine && &*mine == &collider; });
  };
  for (const Ref<Collider>& mine : collider2Ds) {
    if (!mine || mine->IsTrigger() || !mine->IsPresent()) continue;
    Bounds around = mine->WorldBounds();
    // The upright box only gathers candidates; the exact overlap test below decides.
    engine::Convex area = engine::Convex::Box(Vec2(around.Center()), Vec2(around.Size()));
    for (const Ref<Collider>& other : engine::Physics::OverlapAll(area)) {
      if (other && !other->IsTrigger() && !own(*other) && mine->CanMeet(*other) &&
          mine->Overlaps(*other)) {
        return true;
      }
    }
  }
  return false;
}

void CarWheel::TouchDrive(float x) {
  if (!canDragCar || !rb2d) return;
  float h = static_cast<float>(_screenHalf);
  // The direction can change only at a speed of 4 or less. A motor speed left over from the other
  // direction is dropped, so the car starts from zero instead of being driven the old way.
  if (std::abs(rb2d->Velocity().x) <= 4) {
    _direction = x > h ? -1 : 1;
    if (curSpeed * _direction <= 0) curSpeed = 0;
  }
  // With a middle of 960, a finger at 1440 gives 0.5 and, at a maxSpeed of 2000, a limit of 1000.
  // On an odd width the far edge comes out just above 1, hence the clamp.
  float t = x > h ? (x - h) / h : 1 - x / h;
  t = std::clamp(t, 0.f, 1.f);
  currentTouchPosition = t;
  tmpMaxSpeed = breaks ? 0 : t * maxSpeed;
  if (x > h && _direction == -1) {
    Accelerate();
  } else if (x < h && _direction == -1) {
    Break();
  } else if (x < h && _direction == 1) {
    Accelerate();
  } else if (x > h && _direction == 1) {
    Break();
  }
  _timeWaiting = engine::Time::Now();
}

void CarWheel::Accelerate() {
  if (CheckWheelOnRoad()) accelerate = true;
  breaks = false;
  float speed = curSpeed + speedUp * _direction;
  // The speed climbs by speedUp a step, so 10 a step reaches 1000 in 100 steps, but a finger moved
  // towards the middle cuts it to the new limit at once.
  if (std::abs(speed) > tmpMaxSpeed) speed = tmpMaxSpeed * _direction;
  _motorSpeed = speed;
  _maxMotorTorque = motorTorque;
  SetValueOnWheel(driveUnit);
  curSpeed = speed;
}

void CarWheel::Break() {
  // In the air the flag is not raised, so the finger goes on being read and braking is applied
  // anew each step.
  if (CheckWheelOnRoad()) breaks = true;
  accelerate = false;
  _motorSpeed = 0;
  _maxMotorTorque = breakTorque;
  SetValueOnWheel(DriveUnit::AllWheelDrive);
  curSpeed = 0;
  if (!heroAnimation) return;
  if (!CheckWheelOnRoad()) {
    heroAnimation->SetStopExitAnim(true);
    return;
  }
  heroAnimation->SetSpeedUp(false);
  float vx = rb2d ? rb2d->Velocity().x : 0;
  if (vx < 2) heroAnimation->SetStopExitAnim(true);
  if (vx > 20) {
    heroAnimation->SetStopExitAnim(false);
    heroAnimation->PlayStopEnter();
  }
}

void CarWheel::SetValueOnWheel(DriveUnit unit) {
  // Takes away the drag that UpdateMouseButtonUp adds to let the car coast to a halt.
  if (rb2d) rb2d->SetLinearDrag(0);
  if (unit == DriveUnit::AllWheelDrive) {
    for (const Ref<engine::WheelJoint>& wheel : wheels) {
      if (wheel) wheel->Drive(_motorSpeed, _maxMotorTorque);
    }
    return;
  }
  // Braking sets the motors of all wheels, so they are switched off first; otherwise the wheels
  // that are not driven would go on braking.
  StopMotors();
  if (_headWheel) _headWheel->Drive(_motorSpeed, _maxMotorTorque);
}

void CarWheel::StopMotors() {
  for (const Ref<engine::WheelJoint>& wheel : wheels) {
    if (wheel) wheel->SetUseMotor(false);
  }
}

void CarWheel::UpdateMouseButtonUp() {
  if (engine::Input::IsPointerDown() || !isPressedInCamera || !canDragCar) return;
  isPressedInCamera = false;
  StopDragCar();
  StopMotors();
  if (rb2d) rb2d->SetLinearDrag(0.5f);
  accelerate = breaks = false;
  _timeWaiting = engine::Time::Now();
}

Vec3 CarWheel::GetMousePoint() const {
  engine::Ray ray = _mainCamera->ScreenRay(engine::Input::PointerPosition());
  if (std::abs(ray.direction.z) < 1e-6f) return ray.origin;
  // Follows the ray to the plane z = 0: from z -10 with a direction z of 1 that is 10 along it. A
  // ray parallel to the plane never meets it and gives its origin.
  return ray.At(-ray.origin.z / ray.direction.z);
}

void CarWheel::StartDragCar() {
  if (!canDragCar || !_mainCamera || !rb2d) return;
  Vec3 p = GetMousePoint();
  engine::Ray ray = _mainCamera->ScreenRay(engine::Input::PointerPosition());
  engine::RayHit hit = engine::Physics::Raycast(Vec2(p), Vec2(ray.direction));
  if (!hit || hit.collider->Object().Tag() != ConstantsCars::Car) return;
  if (!_dragSpring) {
    _dragPoint = SceneObject::Create(std::string(ConstantsCars::DragPoint));
    _dragPoint->SetPosition(p);
    _dragPointOffset = Vec2(car->Position()) - Vec2(_dragPoint->Position());
    auto body = _dragPoint->AddComponent<Body>();
    // Kinematic, so the spring pulls the car to the finger and not the point to the car.
    body->SetType(engine::BodyType::Kinematic);
    _dragSpring = _dragPoint->AddComponent<engine::SpringJoint>();
  }
  _dragSpring->SetEnabled(true);
  _dragSpring->SetDistance(1.f);
  _dragSpring->SetFrequency(1);
  _dragSpring->Connect(rb2d);
  _dragSpring->SetConnectedAnchor(_dragPointOffset);
  SetSuspensionFrequency(25);
  _dragging = true;
}

void CarWheel::SetSuspensionFrequency(float frequency) {
  for (const Ref<engine::WheelJoint>& wheel : wheels) {
    if (wheel) wheel->SetFrequency(frequency);
  }
}

bool CarWheel::DragCar() {
  if (!_dragging || !_dragSpring || !rb2d) return false;
  accelerate = breaks = false;
  for (const Ref<GetOnRoad>& wheel : _wheelsOnRoad) {
    // Lets CheckWheelOnRoad report a lifted car as off the road until a sensor's flag is raised
    // again.
    if (wheel) wheel->onRoad = false;
  }
  WheelParticleControl(0, 0, DriveUnit::AllWheelDrive);
  if (heroAnimation) {
    heroAnimation->SetStopExitAnim(true);
    heroAnimation->SetSpeedUp(false);
    heroAnimation->SetLookBack(false);
  }
  rb2d->SetAngularVelocity(0);
  float angle = std::remainder(rb2d->Rotation(), 360.f);
  // Takes away a share of the tilt each step: with steps of 0.02 seconds it is a tenth, so 30
  // degrees become 27.
  rb2d->MoveRotation(angle +
                     (0 - angle) * std::clamp(5 * engine::Time::PhysicsStepSeconds, 0.f, 1.f));
  Vec3 p = GetMousePoint();
  _dragPoint->SetPosition(p);
  _dragSpring->SetConnectedAnchor(Vec2(car->Position()) - Vec2(p) - _dragPointOffset);
  Vec2 v = rb2d->Velocity();
  v.x = std::clamp(v.x, -35.f, 35.f);
  v.y = std::clamp(v.y, -20.f, 20.f);
  rb2d->SetVelocity(v);
  float x = car->Position().x;
  // Driving on after the drop follows the way the car was last carried: left gives 1, right gives
  // -1.
  if (x < _dragLastPos && _direction == -1) {
    _direction = 1;
  } else if (x > _dragLastPos && _direction == 1) {
    _direction = -1;
  }
  _dragLastPos = x;
  if (heroAnimation) {
    if (v.y > 15) heroAnimation->PlayScary(0);
    if (v.y < -15) heroAnimation->PlayScary(1);
  }
  return true;
}

void CarWheel::StopDragCar() {
  if (!_dragging) return;
  if (rb2d) rb2d->SetType(engine::BodyType::Dynamic);
  _dragging = false;
  if (_dragSpring) {
    _dragSpring->SetEnabled(false);
    // The point and its spring are kept, disabled and unconnected, for the next drag.
    _dragSpring->Connect({});
  }
  SetSuspensionFrequency(_wheelJointFrequency);
}

void CarWheel::OnPause(bool paused) {
  if (!paused) StopDragCar();
}

void CarWheel::ShowSmoke() {
  float vx = rb2d ? rb2d->Velocity().x : 0;
  if (accelerate && std::abs(vx) < 15 && currentTouchPosition > 0.5f) {
    WheelParticleControl(5, 10, driveUnit);
  } else if (breaks && std::abs(vx) > 15) {
    WheelParticleControl(2, 10, DriveUnit::AllWheelDrive);
  } else {
    WheelParticleControl(0, 0, DriveUnit::AllWheelDrive);
  }
}

void CarWheel::WheelParticleControl(float rateOverTime, float rateOverDistance, DriveUnit unit) {
  if (unit != DriveUnit::AllWheelDrive) {
    // A single driven wheel smokes if any wheel is on the road; with all wheels, each needs its
    // own contact.
    bool onRoad = CheckWheelOnRoad();
    _targetSmokeEmission.Set(onRoad ? rateOverTime : 0, onRoad ? rateOverDistance : 0);
    return;
  }
  for (size_t i = 0; i < wheels.size() && i < _smokesOfWheel.size(); ++i) {
    bool onRoad = i < _wheelsOnRoad.size() && _wheelsOnRoad[i] && _wheelsOnRoad[i]->onRoad;
    _smokesOfWheel[i].Set(onRoad ? rateOverTime : 0, onRoad ? rateOverDistance : 0);
  }
}

void CarWheel::UpdateHeroAnimation() {
  if (!heroAnimation || !rb2d) return;
  Vec2 v = rb2d->Velocity();
  heroAnimation->SetSpeedUp(v.x >= 25);
  heroAnimation->SetLookBack(v.x <= -5);
  heroAnimation->PlayHighSpeed(v.x >= 42);
  heroAnimation->SetStopExitAnim(true);
  // Falling this fast with a wheel already on the road means a hard landing.
  if (v.y < -25 && CheckWheelOnRoad()) {
    heroAnimation->PlayStun();
    if (_carSound) _carSound->PlaySoundOnDrop();
  }
}

}  // namespace Cars
