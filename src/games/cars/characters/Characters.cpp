/*
 * Moves the figures that react to the car, which they reach through CarWheel::instance or, for the
 * monkey, the CarWheel above it. Santa's movement passes through routines: EnableSanta starts
 * either a ride along or the flight, and StopFollow leads from the ride through a glide into the
 * flight. The hunter is driven by physics steps once a trigger has put him on the car. The eyes
 * and the monkey work every frame, the monkey by running an endless tween on the frequency of a
 * wheel joint.
 */
#include "games/cars/characters/Characters.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/track/FollowPoint.h"

namespace Cars {

namespace {

bool IsCar(const SceneObject& object) { return object.Tag() == ConstantsCars::Car; }

// Moves `from` the fraction `t`, within 0 and 1, of the way to `to`.
Vec3 Toward(Vec3 from, Vec3 to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

float Toward(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

}  // namespace

// --- Santa ---

void SantaController::OnEnable() {
  yPos = 0;
  EndOfRace::DisableComponents.Add(this, &SantaController::StopFollow);
}

void SantaController::OnDisable() {
  EndOfRace::DisableComponents.Remove(this, &SantaController::StopFollow);
}

void SantaController::OnFirstFrame() {
  _minSpeed = speed;
  _beginHeight = Object().Position().y;
  _santaAnimator = Object().GetComponentInChildren<engine::Animator>(Search::All);
}

// Signed, so a car rolling left counts as slow; without a car or body the speed is 0.
float SantaController::CarSpeedX() const {
  Ref<CarWheel> drive = CarWheel::instance;
  return drive && drive->rb2d ? drive->rb2d->Velocity().x : 0;
}

void SantaController::EnableSanta() {
  // Every collider of the car that passes the release asks again.
  if (std::exchange(_released, true)) return;
  // The follow point carries one companion at a time. Santa has no place beside the car while
  // another holds it, so he goes inactive instead of waiting.
  if (Ref<FollowPoint> point = FollowPoint::Instance; point && point->isTaken) {
    Object().SetActive(false);
    SetEnabled(false);
    return;
  }
  // Kept without its sign; later distance checks compare absolute x values with it, in the ride as
  // well as in the flight.
  startXPos = std::abs(Object().Position().x);
  Object().SetParent({});
  if (_santaAnimator) _santaAnimator->SetEnabled(true);
  if (CarSpeedX() > LeastFollowSpeed) {
    _followPlayer = StartRoutine(FollowPlayer());
    _switchAnim = StartRoutine(SwitchAnimation());
  } else {
    _flight.Stop();
    _flight = StartRoutine(Fly());
  }
}

// Holds the follow point while the car stays fast and Santa near his start. In a 0.02 s step he
// covers 3% of the remaining way to the point. When the loop breaks, the timed wave is stopped
// first, as it would otherwise call StopFollow later.
Task<> SantaController::FollowPlayer() {
  Ref<FollowPoint> point = FollowPoint::Instance;
  if (point) point->isTaken = true;
  _following = _followStarted = true;
  while (_following) {
    co_await engine::NextPhysicsStep();
    // StopFollow was called from elsewhere during the wait and has already begun the glide, so the
    // routine ends without calling it again.
    if (!_following) co_return;
    bool near = std::abs(std::abs(Object().Position().x) - startXPos) <= FollowReach;
    if (CarSpeedX() <= LeastFollowSpeed || !near) break;
    if (point && point->followPoint) {
      Object().SetPosition(Toward(Object().Position(), point->followPoint->Position(),
                                  FollowPull * engine::Time::PhysicsStepSeconds));
    }
  }
  _switchAnim.Stop();
  StopFollow();
}

// Waves at the start of the ride and again at its time limit, which this routine enforces.
Task<> SantaController::SwitchAnimation() {
  Wave(0);
  co_await engine::Seconds(FollowSeconds);
  Wave(0);
  StopFollow();
}

void SantaController::Wave(int id) {
  if (!_santaAnimator) return;
  _santaAnimator->SetTrigger("Tap");
  _santaAnimator->SetInt("IdTap", id);
}

void SantaController::StopFollow() {
  if (Ref<FollowPoint> point = FollowPoint::Instance) point->isTaken = false;
  // Lets only the first call after a ride began start the glide; the end of the race and the
  // ride's own end may both call here.
  if (!_followStarted) return;
  _followStarted = false;
  // The routine may be the caller: it sees the flag and ends by itself.
  _following = false;
  Vec3 at = Object().Position();
  // Santa leads the car's present speed by two seconds' worth: at 10 he glides 20 ahead while
  // returning to his starting height. The flight starts only when the glide is complete, so the
  // two don't both set his position.
  _glide = Tweens::Move(Object(), {at.x + CarSpeedX() * GlideLead, _beginHeight, 0}, GlideSeconds)
               .Ease(engine::Ease::OutSine)
               .OnComplete({this, [this] {
                              _flight.Stop();
                              _flight = StartRoutine(Fly());
                            }});
}

Task<> SantaController::Fly() {
  for (;;) {
    co_await engine::NextPhysicsStep();
    float dt = engine::Time::PhysicsStepSeconds;
    if (Object().Position().y > GoneHeight) {
      SetEnabled(false);
      Object().Destroy();
      co_return;
    }
    if (_isPlayOnTap) {
      // The multiplier changes only while a tap is being played. Speeding up from 1 towards 20, a
      // 0.02 s step gives 1.38; slowing uses twice the fraction per step.
      _multiplier = _accelerate ? Toward(_multiplier, maxSpeed, dt)
                                : Toward(_multiplier, _minSpeed - 1, 2 * dt);
    }
    Object().SetPosition(Object().Position() + Vec3(speed * _multiplier, yPos, 0) * dt);
    // Past this distance the climb is twice the forward speed: at speed 5 and multiplier 1 he
    // rises 10 a second. It is recomputed each step, so it follows the multiplier.
    if (std::abs(std::abs(Object().Position().x) - startXPos) > ClimbDistance) {
      yPos = speed * _multiplier * 2;
    }
  }
}

void SantaController::OnTriggerEnter(Collider& other) {
  if (IsCar(other.Object())) PlayOnTap();
}

void SantaController::PlayOnTap() {
  // Further taps are ignored until DisablePlay clears the flag, so a wave isn't restarted halfway.
  if (_isPlayOnTap) return;
  _randomValue = Random::Range(0, 2);
  Wave(_randomValue);
  if (_randomValue == 0) {
    _accelerate = true;
    _multiplier = 1;
  }
  _isPlayOnTap = true;
}

// Starts the speed-up without a wave; the multiplier then grows in Fly only if a tap is being
// played.
void SantaController::MoveOnTapFast() {
  _accelerate = true;
  _multiplier = 1;
}

void SantaController::Slow() { _accelerate = false; }

void SantaController::DisablePlay() { _isPlayOnTap = false; }

// --- The elf ---

void ElfController::OnCreate() {
  _animator = Object().GetComponentInChildren<engine::Animator>(Search::All);
}

void ElfController::Enable() {
  Object().SetParent({});
  if (_animator) _animator->SetEnabled(true);
  // Stops an earlier walk, since two running loops would double the elf's speed.
  StopRoutines();
  StartRoutine(Walk());
}

Task<> ElfController::Walk() {
  for (;;) {
    co_await engine::NextPhysicsStep();
    Object().SetPosition(Object().Position() +
                         Vec3(speed * engine::Time::PhysicsStepSeconds, 0, 0));
  }
}

void ElfController::OnTriggerEnter(Collider& other) {
  if (IsCar(other.Object()) && _animator) _animator->SetTrigger("Happy");
}

// --- The hunter ---

void Stalker::OnCreate() {
  _hunterAnimator = Object().GetComponentInChildren<engine::Animator>(Search::All);
  _hunterCollider = GetComponent<Collider>();
}

void Stalker::OnFirstFrame() {
  _carWheel = CarWheel::instance;
  _lastParent = Object().Parent();
  _huntTimeDelta = _huntTime;
  Vec3 angles = Object().Angles();
  _startEulerAngles = {angles.x, angles.y};
  // Noted before the ride, to recognise the unloading of the hunter's own scene later, when he
  // hangs under the car.
  _scene = Object().GetScene().Name();
}

void Stalker::OnDestroy() {
  if (_listening) Scenes::Unloaded().Remove(this, &Stalker::LeaveWithScene);
}

void Stalker::OnTriggerEnter(Collider& other) {
  if (_isHunt || !IsCar(other.Object())) return;
  if (!_carWheel) _carWheel = CarWheel::instance;
  if (!_carWheel) return;
  // Disabled so that the hunter's collider causes no more contacts while he rides on the car.
  if (_hunterCollider) _hunterCollider->SetEnabled(false);
  Object().SetParent(_carWheel->Object());
  if (!_listening) {
    Scenes::Unloaded().Add(this, &Stalker::LeaveWithScene);
    _listening = true;
  }
  _isHunt = true;
}

void Stalker::OnPhysicsStep() {
  if (!_isHunt || !_carWheel) return;
  float step = engine::Time::PhysicsStepSeconds;
  _huntTimeDelta -= step;
  // Checked before the move but acted on after it, so the last step still pulls him along. Four
  // seconds make 200 steps of 0.02 s.
  bool done = _huntTimeDelta <= 0;
  Vec3 car = _carWheel->Object().Position();
  Vec3 target{car.x - BehindCar, car.y, 0};
  Object().SetPosition(Toward(Object().Position(), target, _maxDistanceDelta * step));
  // Being a child of the car, he would tilt with it; his starting angles are set again each step,
  // with no roll.
  Object().SetAngles({_startEulerAngles.x, _startEulerAngles.y, 0});
  if (done) GoHome();
}

void Stalker::GoHome() {
  _isHunt = false;
  if (_hunterAnimator && !_hideAnimation.empty()) _hunterAnimator->Play(_hideAnimation);
  Object().SetParent(_lastParent);
}

// The car outlives the race: a hunter still riding it goes with the race's scene.
void Stalker::LeaveWithScene(const std::string& scene) {
  if (scene != _scene) return;
  // A changed parent means he is still riding. If he had no parent to begin with, the comparison
  // can't be relied on to tell, and he is destroyed in either case.
  if (Object().Parent() != _lastParent || !_lastParent) Object().Destroy();
}

// --- Eyes ---

void StalkingEye::OnFirstFrame() {
  if (Ref<CarWheel> drive = CarWheel::instance) _car = drive->Object();
}

void StalkingEye::OnFrame() {
  if (!_car) {
    if (Ref<CarWheel> drive = CarWheel::instance) _car = drive->Object();
    if (!_car) return;
  }
  Vec3 car = _car->Position();
  for (const CarEye& each : eyes) {
    if (!each.eye || !each.eyeParent) continue;
    // Measured from the socket: from the pupil, a car within the radius would make it jump
    // between the socket and the car every frame.
    Vec3 pupil = each.eye->Position(), socket = each.eyeParent->Position();
    Vec2 d{car.x - socket.x, car.y - socket.y};
    // Shortens the offset to the radius and keeps its direction: a car 3 right and 4 up is 5 away,
    // so with a radius of 0.5 the pupil goes 0.3 right and 0.4 up. A nearer car is matched
    // exactly.
    if (float length = glm::length(d); length > each.radiusOfMovement && length > 0) {
      d *= each.radiusOfMovement / length;
    }
    each.eye->SetPosition({socket.x + d.x, socket.y + d.y, pupil.z});
  }
}

// --- The monkey on the spring wheel ---

void MonkeyWheelAnimation::OnFirstFrame() {
  _upFrequency = _upDefaultFrequency;
  if (Ref<CarWheel> drive = Object().GetComponentInParent<CarWheel>(Search::All)) {
    _carBody2D = drive->rb2d ? drive->rb2d : drive->GetComponent<Body>();
    // An index outside the list leaves _wheel empty, and StartSequence then does nothing.
    if (wheelIndex >= 0 && wheelIndex < std::ssize(drive->wheels))
      _wheel = drive->wheels[wheelIndex];
  }
  _needTile = static_cast<bool>(WheelSpring);
  _lastYPos = Object().LocalPosition().y;
}

void MonkeyWheelAnimation::OnFrame() {
  if (!_isRightScene) return;
  Ref<CarWheel> drive = CarWheel::instance;
  // While the car is dragged the bounce is begun anew every frame; otherwise a new one starts only
  // when none is active.
  if (drive && drive->isDragging()) {
    _anim.Kill();
    StartSequence();
  } else if (!_anim.IsActive()) {
    StartSequence();
  }
  if (_needTile && WheelSpring) {
    float y = Object().LocalPosition().y;
    float dy = y - _lastYPos;
    _lastYPos = y;
    Vec2 size = WheelSpring->Size();
    // Height and position change together so that one edge stays put. If the monkey rises 0.2, a
    // picture centred on its position at scale 1 gets 0.2 shorter and moves up 0.1: its top stays
    // and its bottom rises 0.2.
    WheelSpring->SetSize({size.x, size.y - dy});
    Vec3 at = WheelSpring->Object().LocalPosition();
    WheelSpring->Object().SetLocalPosition({at.x, at.y + dy / 2, at.z});
  }
  UpdateCarState();
}

void MonkeyWheelAnimation::UpdateCarState() {
  _previousCarState = _currentCarState;
  bool fast = _carBody2D && std::abs(_carBody2D->Velocity().x) >= _speedThreshold;
  _currentCarState = fast ? CarState::Accelerating : CarState::NotAccelerating;
  // Only a change of state restarts the bounce; restarting it every frame would keep it from
  // getting past its beginning.
  if (_currentCarState != _previousCarState) {
    _anim.Kill();
    StartSequence();
  }
}

// One loop lowers the frequency in 0.5 s and brings it back in 0.1 s with the default times: from
// 6 down to 2, or only to 5 when fast. The target is chosen here, so a new state takes effect only
// through a restart.
void MonkeyWheelAnimation::StartSequence() {
  if (!_wheel) return;
  _downFrequency =
      _currentCarState == CarState::Accelerating ? _downAccFrequency : _downDefaultFrequency;
  Ref<engine::WheelJoint> wheel = _wheel;
  auto write = [this, wheel](float frequency) {
    // The joint's own damping is written back unchanged; only the frequency is animated, with the
    // suspension held at 90 degrees.
    if (wheel) UpdateSuspensionOnWheel(wheel->DampingRatio(), frequency, 90);
  };
  _anim = Tweens::Sequence()
              .Append(Tweens::To<float>(
                  this, [wheel] { return wheel ? wheel->Frequency() : 0.f; }, write, _downFrequency,
                  _decreaseTime))
              .Append(Tweens::To<float>(
                  this, [wheel] { return wheel ? wheel->Frequency() : 0.f; }, write, _upFrequency,
                  _increaseTime))
              .Ease(engine::Ease::InOutSine)
              .Loops(-1);
}

void MonkeyWheelAnimation::UpdateSuspensionOnWheel(float dampingRatio, float frequency,
                                                   float angle) {
  if (!_wheel) return;
  _wheel->SetDampingRatio(dampingRatio);
  _wheel->SetFrequency(frequency);
  _wheel->SetSuspensionAngle(angle);
}

void MonkeyWheelAnimation::ResetWheelAnimation() {
  // Clearing the flag keeps OnFrame from starting the sequence again after the kill, so the wheel
  // stays at its resting frequency.
  _isRightScene = false;
  if (_wheel) _wheel->SetFrequency(_upDefaultFrequency);
  _anim.Kill();
}

void MonkeyWheelAnimation::StopAnimation() { _anim.Kill(); }

}  // namespace Cars
