/*
 * Makes the track's props answer the car through collision and trigger callbacks, each prop
 * keeping its own flags and tweens so that one touch is not answered twice over. The car is looked
 * up through `CarWheel::instance` when it is needed, and a missing car, sound or animator just
 * skips that part of the answer. Obstacles and the ghost car also listen to
 * `EndOfRace::DisableComponents`, which gets them out of the way at the finish. Tweens that share
 * a value are killed before a new one starts, so that two never write it at once.
 */
#include "games/cars/race/TrackProps.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/garage/Wheels.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/vehicles/sounds/Sound.h"

namespace Cars {

namespace {

bool IsCar(const SceneObject& object) { return object.Tag() == ConstantsCars::Car; }

// Wheels are told by their object's name, so renaming one to something without "Wheel" silences
// the bumps for it.
bool IsWheel(const SceneObject& object) { return object.Name().find("Wheel") != std::string::npos; }

// Empty while there is no car, so callers test the result before using it.
Ref<Body> CarBody() {
  Ref<CarWheel> car = CarWheel::instance;
  return car ? car->rb2d : Ref<Body>{};
}

}  // namespace

// --- CollisionObject ---

void CollisionObject::OnEnable() {
  // Paired with the removal in `OnDisable`; while it is switched off, an obstacle does not hear
  // the finish.
  EndOfRace::DisableComponents.Add(this, &CollisionObject::DisableCollision);
}

void CollisionObject::OnDisable() {
  EndOfRace::DisableComponents.Remove(this, &CollisionObject::DisableCollision);
}

void CollisionObject::Init() {
  _objectCollider = GetComponent<Collider>();
  _objectRigidbody = GetComponent<Body>();
  _carWheel = CarWheel::instance;
  _targetLayer = engine::Layers::Cars;
  _sound = GetComponent<engine::AudioSource>();
  _haveSound = static_cast<bool>(_sound);
}

void CollisionObject::OnCollisionEnter(const Collision& collision) {
  // The first hit by the car latches `_isCollide`, so later contacts neither push again nor start
  // a second fall check.
  if (_isCollide || !collision.other || collision.other->Object().Layer() != _targetLayer) return;
  _isCollide = true;
  // Keeping the world pose stops the obstacle from jumping as it leaves its piece, and from then
  // on it no longer moves with that piece.
  Object().SetParent(nullptr, Keep::World);
  if (!_carWheel) _carWheel = CarWheel::instance;
  if (addForceOnCollide && _objectRigidbody && _carWheel && _carWheel->rb2d) {
    // The car's velocity is used as an impulse, so mass matters: at a car speed of 10, an obstacle
    // of mass 2 gains 5.
    _objectRigidbody->AddImpulse(_carWheel->rb2d->Velocity());
  }
  onCollision();
  if (disableCollisionCarOnCollide) DisableCollision();
  if (_haveSound && _sound && !_isPlayedSound) {
    _isPlayedSound = true;
    _sound->Play();
  }
  StartRoutine(RemoveOnceFallen());
}

// Looks at the height only every 3 s, so an obstacle may be well below -50 when it goes.
Task<> CollisionObject::RemoveOnceFallen() {
  for (;;) {
    co_await engine::Seconds(FallenCheckSeconds);
    if (Object().Position().y <= FallenY) {
      Object().Destroy();
      co_return;
    }
  }
}

// May be called by the finish before `Init` has run, so it fetches what it lacks. Only the pairs
// with the car's colliders are ignored; the obstacle still rests on the road.
void CollisionObject::DisableCollision() {
  if (!_carWheel) _carWheel = CarWheel::instance;
  if (!_objectCollider) _objectCollider = GetComponent<Collider>();
  if (!_carWheel || !_objectCollider) return;
  for (const Ref<Collider>& collider : _carWheel->collider2Ds) {
    if (collider) collider->Ignore(*_objectCollider);
  }
}

// --- CurveFlags ---

void CurveFlags::OnCreate() {
  _animator = GetComponent<engine::Animator>();
  _sound = GetComponent<Vehicles::Sound>();
}

void CurveFlags::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object())) return;
  if (Ref<Body> car = CarBody()) {
    float vx = car->Velocity().x;
    // Speeds from -0.01 to 0.01 give no direction, so the pennant stays as it is, though the sound
    // below still plays.
    if (vx > StandingSpeed) {
      AnimateObject(1);
    } else if (vx < -StandingSpeed) {
      AnimateObject(0);
    }
  }
  if (_sound) _sound->PlaySound();
}

// Swings from rest to `value` in 0.3 s, then back in a random 2 to 3 s, so that neighbouring
// pennants do not flutter in step. A new call kills the running swing and starts from 0.5 again.
void CurveFlags::AnimateObject(float value) {
  _tween.Kill();
  _tween = Tweens::Value<float>(this, Rest, value, SwingSeconds, [this](float v) { Write(v); })
               .Ease(Ease::Linear)
               .OnComplete(this, [this, value] {
                 // Copied so that the easing function holds a plain number and does not reach back
                 // into this object.
                 float flashes = amplitude;
                 _tween = Tweens::Value<float>(this, value, Rest,
                                               Random::Range(ReturnSecondsMin, ReturnSecondsMax),
                                               [this](float v) { Write(v); })
                              .Ease([flashes](float t) {
                                return EvaluateFlash(Ease::InOutFlash, t, flashes, 1);
                              });
               });
}

void CurveFlags::Write(float value) {
  _value = value;
  if (_animator) _animator->SetFloat(parametrName, value);
}

// --- GhostCar ---

void GhostCar::OnCreate() {
  // Also while its piece is switched off: the finish comes only once a race.
  EndOfRace::DisableComponents.Add(this, &GhostCar::FloatAway);
}

void GhostCar::FloatAway() {
  if (Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
  if (Ref<Body> body = GetComponent<Body>()) {
    // A kinematic body is not pulled by gravity, so the speed set next stays constant: after 2 s
    // the ghost is 3 units higher.
    body->SetType(engine::BodyType::Kinematic);
    body->SetVelocity({0, FloatAwaySpeed});
  }
}

void GhostCar::EnableEyeBlink() {
  if (_animator) _animator->SetBool("EyeBlink", true);
}

void GhostCar::DisableEyeBlink() {
  if (_animator) _animator->SetBool("EyeBlink", false);
}

// The first two branches only raise flags, and the last lowers both together. With the default
// limits, a speed of 10 raises `IsMoving`, 20 raises `IsFast`, and 1 clears them.
void GhostCar::ShowSpeed(engine::Animator& animator, float speed) {
  if (speed > minVelocity && speed < maxVelocity) {
    animator.SetBool("IsMoving", true);
  } else if (speed > maxVelocity) {
    animator.SetBool("IsFast", true);
  } else if (speed < middleVelocity) {
    animator.SetBool("IsFast", false);
    animator.SetBool("IsMoving", false);
  }
}

// --- SpeedUps ---

void SpeedUps::OnCreate() { _sound = GetComponent<Vehicles::Sound>(); }

void SpeedUps::OnDisable() {
  // A pad that goes off with its piece is ready again when it comes back.
  _rest.Kill();
  // The killed call would have set this flag, so it has to be set by hand or the pad would stay
  // off.
  _canSpeeding = true;
}

void SpeedUps::Delay() {
  _canSpeeding = false;
  // An earlier call still waiting would end the new rest too soon.
  _rest.Kill();
  _rest = Tweens::DelayedCall(RestSeconds, this, [this] { _canSpeeding = true; });
}

void SpeedUps::OnTriggerEnter(Collider& other) {
  if (!_canSpeeding || other.Object().Layer() != engine::Layers::Cars) return;
  Delay();
  Ref<Body> car = CarBody();
  // A standing car, at exactly 0, still gets the push; only one rolling back is refused.
  if (!car || car->Velocity().x < 0) return;
  car->AddForce({force, 0});
  if (_sound) _sound->PlaySound();
  Ref<CarWheel> wheel = CarWheel::instance;
  Ref<HeroAnimation> hero =
      wheel && wheel->heroAnimation ? wheel->heroAnimation : HeroAnimation::instance;
  if (hero) hero->PlayOnSpeedUp();
}

// --- OffRoad, OffRoadSound ---

void OffRoad::OnTriggerStay(Collider& other) {
  // Wheels are known by their `WheelDropCell`; the car's other colliders pass through without
  // effect.
  if (!other.Object().GetComponent<WheelDropCell>()) return;
  Ref<Body> wheel = other.Object().GetComponent<Body>();
  if (!wheel) return;
  wheel->AddForce({0, forceDown});
  // The pull above applies at all speeds; only a wheel faster than 15, either way, shakes the
  // driver.
  if (std::abs(wheel->Velocity().x) <= BadRoadSpeed) return;
  Ref<CarWheel> car = CarWheel::instance;
  Ref<HeroAnimation> hero =
      car && car->heroAnimation ? car->heroAnimation : HeroAnimation::instance;
  if (hero) hero->PlayBadRoad();
}

void OffRoadSound::OnCreate() { _sound = GetComponent<Vehicles::Sound>(); }

void OffRoadSound::OnCollisionEnter(const Collision& collision) {
  if (!collision.other || !IsWheel(collision.other->Object())) return;
  double now = engine::Time::Now();
  // A negative `_time` means no clip has played yet. With a delay of 0.4, after a hit at 10.0 one
  // at 10.3 is dropped and one at 10.5 plays; dropped hits do not prolong the wait.
  if (_time >= 0 && now - _time < delay) return;
  // The upper bound is left out, so this gives clip 0 or 1.
  _i = Random::Range(0, 2);
  if (_sound) _sound->PlaySoundClip(_i);
  _time = now;
}

}  // namespace Cars

namespace Cars::Track {

void StarOnRoad::OnEnable() {
  // The flags start so that the first enabling sets the star up in full. `OnDisable` clears
  // `_isAnimate`, so later ones only restart the motion and keep the base scale, height and
  // timing; reading these again in mid-pulse would make the star drift.
  if (!_isAnimate) {
    RotateAnimation();
  } else if (!_isInitStar) {
    _isInitStar = true;
    StartInitStar();
  }
}

void StarOnRoad::OnDisable() {
  KillTweens();
  _isAnimate = false;
}

// Leaves `_gone` out, so that switching the piece off does not call off the removal of a caught
// star.
void StarOnRoad::KillTweens() {
  _bob.Kill();
  _rock.Kill();
  _pulse.Kill();
  _flash.Kill();
}

void StarOnRoad::StartInitStar() {
  _isCatched = false;
  // The resting scale and height must be read before `RotateAnimation` starts the tweens that
  // change them.
  if (star) _scaleValue = star->LocalScale().x;
  _time = Random::Range(0.7f, 1.f);
  // Half the stars start leaning one way and half the other.
  _rotateDelta = Random::Range(-0.1f, 0.1f) > 0 ? 10.f : -10.f;
  _soundPlayer = GetComponent<Vehicles::Sound>();
  _defaultYPosition = Object().LocalPosition().y;
  RotateAnimation();
}

// Puts the star back to its resting pose before starting the loops, because killed tweens leave it
// wherever they stopped. The loops share one random time: at 0.8, a rock takes 0.8 s one way, a
// pulse 1.6 s and a bob 2.4 s.
void StarOnRoad::RotateAnimation() {
  KillTweens();
  if (_isCatched) return;
  if (star) {
    star->SetLocalAngles({0, 0, _rotateDelta});
    star->SetLocalScale(Vec3(_scaleValue));
  }
  if (canMove) {
    Vec3 p = Object().LocalPosition();
    Object().SetLocalPosition({p.x, _defaultYPosition, p.z});
    _bob = Tweens::LocalMoveY(Object(), _defaultYPosition + 1, 3 * _time)
               .Ease(Ease::InOutSine)
               .Loops(Forever, LoopType::BackAndForth);
  }
  if (star) {
    _rock = Tweens::LocalRotate(star, {0, 0, -_rotateDelta}, _time)
                .Ease(Ease::InOutSine)
                .Loops(Forever, LoopType::BackAndForth);
    float s = _scaleValue;
    _pulse = Tweens::Scale(star, {s + PulseGrowth, s + PulseGrowth, s}, 2 * _time)
                 .Ease(Ease::InOutSine)
                 .Loops(Forever, LoopType::BackAndForth);
  }
  _isAnimate = true;
}

void StarOnRoad::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == ConstantsCars::Car) InteractionAnimation();
}

void StarOnRoad::InteractionAnimation() {
  if (_isCatched) return;
  if (_soundPlayer) _soundPlayer->PlaySound();
  // The pulse writes the same scale as the flash below and has to stop first.
  KillTweens();
  _isCatched = true;
  if (particle) particle->Play();
  if (star) {
    // The flash grows from the present size, not the resting one: caught at 1.2, the star reaches
    // 1.9.
    float s = star->LocalScale().x;
    _flash = Tweens::Scale(star, {s + FlashGrowth, s + FlashGrowth, s}, FlashSeconds)
                 .Ease(Ease::InSine)
                 .OnComplete(this, [this] {
                   if (star) star->SetActive(false);
                 });
  }
  // The object outlives its hidden star, which leaves the sound and the burst time to finish.
  _gone = Tweens::DelayedCall(GoneSeconds, this, [this] { Object().Destroy(); });
}

}  // namespace Cars::Track
