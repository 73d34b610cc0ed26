/*
 * Moves, animates and sounds a set of separate scene props in answer to triggers, scene events and
 * frame updates. Props that react to the car tell it by its tag, and read its velocity from the
 * shared CarWheel instance, not from the collider that came in. Listeners to ScenesManager or
 * EndOfRace are added in OnEnable and removed in OnDisable, so a disabled prop hears nothing.
 * Delayed calls, tweens and fades are stopped before a newer one takes over the same value.
 */
#include "games/cars/props/WorldObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/Cable.h"
#include "engine/render/view/VirtualCamera.h"
#include "games/cars/ConstantsCars.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Cars {

namespace {

const DeclaredTag HeroTag("Hero");

bool IsCar(const SceneObject& object) { return object.Tag() == ConstantsCars::Car; }

// Gives an empty reference while there is no CarWheel instance, so callers test it and count the
// speed as 0.
Ref<Body> CarBody() {
  Ref<CarWheel> car = CarWheel::instance;
  return car ? car->rb2d : Ref<Body>{};
}

}  // namespace

// --- AnimationChinaLightern ---

void AnimationChinaLightern::OnFirstFrame() { _speed = Random::Range(1.f, 10.f); }

void AnimationChinaLightern::OnFrame() {
  Vec3 p = Object().LocalPosition();
  // _speed is a phase, drawn once from 1 to 10, so neighbours don't bob in step; it doesn't make
  // the bobbing faster. Step is added each frame without frame time, so the height of the swing
  // depends on the frame rate.
  p.y += std::sin(static_cast<float>(engine::Time::Now()) + _speed) * Step;
  Object().SetLocalPosition(p);
}

// --- AnimationObjectOnDetect ---

void AnimationObjectOnDetect::OnTriggerEnter(Collider& other) {
  // While tilted, further car colliders coming in don't restart the swing.
  if (_isAnimation || !IsCar(other.Object())) return;
  _isAnimation = true;
  Ref<Body> car = CarBody();
  float vx = car ? car->Velocity().x : 0;
  _tween.Kill();
  // Leans by the sign of travel: vx = 3 turns to +TiltDegrees, vx = -3 to -TiltDegrees. A standing
  // or absent car counts as 0 and takes the positive side.
  _tween = Tweens::LocalRotate(Object(), {0, 0, vx >= 0 ? TiltDegrees : -TiltDegrees}, _time)
               .Ease(Ease::OutElastic);
}

void AnimationObjectOnDetect::OnTriggerExit(Collider& other) {
  if (!IsCar(other.Object())) return;
  _tween.Kill();
  _tween = Tweens::LocalRotate(Object(), {0, 0, 0}, BackSeconds).Ease(Ease::OutBack);
  // Cleared as the return starts, not when it ends, so a car coming back midway tilts the object
  // again at once.
  _isAnimation = false;
}

// --- AnimationPlay ---

void AnimationPlay::PlayAnimation() {
  if (!_animator) _animator = GetComponent<engine::Animator>();
  if (_animator) _animator->SetEnabled(true);
}

// --- BalloonExplode ---

void BalloonExplode::OnCreate() {
  if (!_animator) _animator = GetComponent<engine::Animator>();
}

void BalloonExplode::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == _playerTag && _animator) _animator->SetTrigger(_animatinoTrigger);
}

void BalloonExplode::BalloonTap() {
  // Here the string names a state, entered directly, while OnTriggerEnter uses it as a trigger
  // parameter. The animator controller needs both under that one name.
  if (_animator) _animator->Play(_animatinoTrigger);
}

void BalloonExplode::DestroyBalloon() { Object().Destroy(); }

// --- BalloonScript ---

void BalloonScript::OnCreate() {
  _cableComponent = Object().GetComponentInChildren<engine::Cable>(Search::All);
}

void BalloonScript::OnFirstFrame() {
  if (_balloonConnect) _balloonRigid = _balloonConnect->GetComponent<Body>();
  if (_carConnect) {
    // Kinematic, so neither gravity nor the pull of the balloon moves this end.
    if (auto body = _carConnect->GetComponent<Body>()) body->SetType(engine::BodyType::Kinematic);
  }
  if (!_balloonRigid) return;
  // The object's name decides this: only one containing "B5" gets RisingGravity, so renaming it
  // changes how its balloon moves.
  if (Object().Name().find("B5") != std::string::npos)
    _balloonRigid->SetGravityScale(RisingGravity);
  // At or below StillSpeed the balloon is kept upright: physics may not turn it, and OnFrame sets
  // its angles to zero.
  if (_rotationSpeed <= StillSpeed) _balloonRigid->SetFreezeRotation(true);
}

void BalloonScript::OnEnable() {
  ScenesManager::OnGarageLoaded.Add(this, &BalloonScript::ResetRotation);
  ScenesManager::OnGarageLoaded.Add(this, &BalloonScript::InitCableComponent);
}

void BalloonScript::OnDisable() {
  ScenesManager::OnGarageLoaded.Remove(this, &BalloonScript::ResetRotation);
  ScenesManager::OnGarageLoaded.Remove(this, &BalloonScript::InitCableComponent);
}

void BalloonScript::OnDestroy() {
  OnDisable();
  _showLine.Kill();
}

void BalloonScript::ResetRotation() {
  // The quaternion's w comes first, so this is the identity rotation.
  if (_balloonConnect) _balloonConnect->SetRotation(Quat(1, 0, 0, 0));
}

void BalloonScript::InitCableComponent() {
  if (!_cableComponent) return;
  // The car holds its upgrades under its "Upgrades".
  Ref<SceneObject> parent = Object().Parent();
  Ref<SceneObject> car = parent ? parent->Parent() : Ref<SceneObject>{};
  if (!car) return;
  std::string tag = car->Tag(), want(ConstantsCars::Car);
  auto lower = [](std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  if (lower(tag) != lower(want)) return;
  Ref<engine::LineRenderer> line = _cableComponent->Line();
  // Hidden while the cable is rebuilt and for LineHiddenSeconds after, so the line isn't seen
  // settling.
  if (line) line->SetEnabled(false);
  _cableComponent->Reinitialize();
  // Without this, a garage load during the wait would let the earlier call show the line too soon.
  _showLine.Kill();
  _showLine = Tweens::DelayedCall(LineHiddenSeconds, this, [this] {
    if (_cableComponent && _cableComponent->Line()) _cableComponent->Line()->SetEnabled(true);
  });
}

void BalloonScript::OnFrame() {
  if (!_balloonConnect) return;
  if (_rotationSpeed <= StillSpeed) {
    _balloonConnect->SetAngles({0, 0, 0});
    return;
  }
  if (!_carConnect) return;
  Vec3 toCar = _carConnect->Position() - _balloonConnect->Position();
  float distance = glm::length(toCar);
  // Two points this close give no usable direction, and dividing by a zero length would spread NaN
  // into the rotation. Zero stands for "none" and becomes the identity below.
  _direction = distance < 0.00001f ? Vec3(0) : toCar / distance;
  Quat look =
      _direction == Vec3(0) ? Quat(1, 0, 0, 0) : glm::quatLookAtLH(_direction, Vec3(0, 0, 1));
  // Keeps only the turn about z, so the balloon stays in the scene's plane. For example, w = x = y
  // = z = 0.5 leaves w and z, of length 0.707, which normalize to 0.707 each: a quarter turn about
  // z. If w and z are both about zero, the identity is used.
  look.x = look.y = 0;
  float size = glm::length(look);
  _lookRotation = size < 1e-6f ? Quat(1, 0, 0, 0) : look / size;
  // The clamp stops a long frame from overshooting: at _rotationSpeed 4, a 0.02 s frame covers
  // 0.08 of the remaining turn, while a 0.5 s frame would ask for 2 and gets 1, the target itself.
  _balloonConnect->SetRotation(glm::slerp(_balloonConnect->Rotation(), _lookRotation,
                                          std::clamp(Time::Delta() * _rotationSpeed, 0.f, 1.f)));
}

// --- Basketball ---

void Basketball::OnFirstFrame() {
  if (!_ballCollider2D) _ballCollider2D = GetComponent<Collider>();
  // Leaves its parent but keeps its place in the world, so the ball no longer moves with, or is
  // destroyed with, that parent.
  Object().SetParent(nullptr, Keep::World);
  Ref<CarWheel> car = CarWheel::instance;
  if (!car) return;
  _carMainCollider = car->Object().GetComponent<Collider>();
  _wheels.clear();
  // The wheels are bodies of their own, joined to the car, so their colliders are gathered beside
  // the main one. IgnoreCar relies on this list, which stays empty if there is no car at the first
  // frame.
  for (const Ref<engine::WheelJoint>& joint : car->wheels) {
    if (!joint || !joint->ConnectedBody()) continue;
    if (auto wheel = joint->ConnectedBody()->Object().GetComponent<Collider>()) {
      _wheels.push_back(wheel);
    }
  }
}

void Basketball::OnEnable() { EndOfRace::DisableComponents.Add(this, &Basketball::IgnoreCar); }

void Basketball::OnDisable() { EndOfRace::DisableComponents.Remove(this, &Basketball::IgnoreCar); }

void Basketball::IgnoreCar() {
  if (!_ballCollider2D) return;
  if (_carMainCollider) _ballCollider2D->Ignore(*_carMainCollider);
  for (const Ref<Collider>& wheel : _wheels) {
    if (wheel) _ballCollider2D->Ignore(*wheel);
  }
}

void Basketball::OnLateFrame() {
  // The ball has no parent to be destroyed with, so it removes itself once it has dropped below
  // FallenY.
  if (Object().Position().y < FallenY) Object().Destroy();
}

// --- BoxShake ---

void BoxShake::OnEnable() {
  ScenesManager::OnGarageLoaded.Add(this, &BoxShake::DisableAnimationOnGarage);
  bool onTrack =
      ScenesManager::CurrentSceneName().find(ConstantsCars::CityScene) != std::string::npos;
  if (particles) {
    particles->SetRate(0);
    particles->Object().SetActive(false);
  }
  if (anim) anim->SetEnabled(onTrack);
  _canPlay = onTrack;
  _body2D = onTrack ? CarBody() : Ref<Body>{};
}

void BoxShake::OnDisable() {
  ScenesManager::OnGarageLoaded.Remove(this, &BoxShake::DisableAnimationOnGarage);
}

void BoxShake::DisableAnimationOnGarage() {
  if (particles) particles->Object().SetActive(false);
  if (anim) anim->SetEnabled(false);
  _canPlay = false;
}

void BoxShake::OnFrame() {
  if (!_canPlay || !particles) return;
  if (!_body2D) _body2D = CarBody();
  float vy = _body2D ? _body2D->Velocity().y : 0;
  // The rate follows how fast the car drops: vy = -0.5 gives 0, vy = -6 gives 3, and faster falls
  // stop at MaxRate. Rising or level driving gives none.
  fallOverTime = vy > -1 ? 0 : std::clamp(-0.5f * vy, 0.f, MaxRate);
  particles->SetRate(fallOverTime);
}

// --- BridgeParticlesController ---

void BridgeParticlesController::OnFirstFrame() {
  _source = Object().AddComponent<AudioSource>();
  _source->SetClip(_audioClip);
  _source->SetPlayOnEnable(false);
  _source->SetLoop(true);
  // Starts silent, since OnTriggerStay raises the volume from wherever it stands.
  _source->SetVolume(0);
  SetEmitting(false);
}

void BridgeParticlesController::SetEmitting(bool on) {
  for (const Ref<engine::ParticleSystem>& each : _particles) {
    if (!each) continue;
    each->SetEmitting(on);
    if (on && !each->IsPlaying()) each->Play();
  }
}

void BridgeParticlesController::OnTriggerEnter(Collider& other) {
  if (!IsCar(other.Object()) || !_source) return;
  if (!_source->IsPlaying()) _source->Play();
  // Ends a fade still running, which would pull the volume down while OnTriggerStay raises it. The
  // sound goes on from the level it had reached.
  _routine.Stop();
  SetEmitting(true);
}

void BridgeParticlesController::OnTriggerStay(Collider& other) {
  if (!IsCar(other.Object()) || !_source) return;
  // Climbs one step per callback, with no time scaling: at 0.01 a step, reaching 0.5 takes about
  // 50 callbacks.
  if (_source->Volume() <= _soundMax)
    _source->SetVolume(_source->Volume() + _soundIncreaseDeltaTime);
}

void BridgeParticlesController::OnTriggerExit(Collider& other) {
  if (!IsCar(other.Object())) return;
  _routine.Stop();
  _routine = StartRoutine(FadeOut());
  SetEmitting(false);
}

Task<> BridgeParticlesController::FadeOut() {
  while (_source && _source->Volume() > 0) {
    // Held at 0 so that the loop can end. The source itself keeps playing silently, which is why
    // OnTriggerEnter asks before calling Play.
    _source->SetVolume(std::max(0.f, _source->Volume() - _soundDecreaseDeltaTime));
    co_await engine::Seconds(FadeStepSeconds);
  }
}

// --- CakeSplash ---

void CakeSplash::OnCreate() { _cakeAnimator = GetComponent<engine::Animator>(); }

void CakeSplash::OnFirstFrame() {
  if (canPlayAnimation && _cakeAnimator) _cakeAnimator->SetEnabled(false);
  _heroAnimator = HeroAnimation::instance;
}

void CakeSplash::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == HeroTag.name) {
    // Read before the flag is overwritten, as it tells whether CakeSeconds have passed since the
    // last hit. If so the hero's animation plays from 0, otherwise from AgainAt, and each hit
    // restarts the wait.
    bool ended = _isAnimationEnded;
    _delay.Kill();
    _isAnimationEnded = false;
    _delay = Tweens::DelayedCall(CakeSeconds, this, [this] { _isAnimationEnded = true; });
    if (!_heroAnimator) _heroAnimator = HeroAnimation::instance;
    if (_heroAnimator) _heroAnimator->PlayCakeAnim(ended ? 0 : AgainAt);
    return;
  }
  if (!IsCar(other.Object())) return;
  Ref<Body> car = CarBody();
  float vx = car ? car->Velocity().x : 0;
  // Between -StandingSpeed and StandingSpeed neither side splashes, though the cake's animation
  // and sound still play.
  if (vx < -StandingSpeed && splashLeft) {
    splashLeft->Play();
  } else if (vx > StandingSpeed && splashRight) {
    splashRight->Play();
  }
  if (canPlayAnimation && _cakeAnimator) {
    _cakeAnimator->SetEnabled(true);
    _cakeAnimator->PlayFrom(cake, 0, 0);
  }
  if (Ref<Fenra::Common::SoundsPlayer> player = Fenra::Common::SoundsPlayer::Instance) {
    player->PlaySoundOneShot(cakeSound, splashVol);
  }
}

void CakeSplash::OnDisable() {
  _delay.Kill();
  // The killed call can no longer set this, and without it the first hit after enabling would
  // count as a repeat.
  _isAnimationEnded = true;
  if (canPlayAnimation && _cakeAnimator) _cakeAnimator->SetEnabled(false);
}

// --- CameraScale ---

void CameraScale::OnFirstFrame() {
  // Kept before any zoom, as ZoomOut's way back to the starting view.
  if (_virtualCamera) _initFieldOfView = _virtualCamera->FieldOfView();
  _initSkyWidth = _skyWidth;
  _initSkyHeight = _skyHeight;
}

void CameraScale::ZoomIn() { Zoom(_fieldOfView, _skyWidth, _skyHeight); }

void CameraScale::ZoomOut() { Zoom(_initFieldOfView, _initSkyWidth, _initSkyHeight); }

void CameraScale::Zoom(float fieldOfView, float skyWidth, float skyHeight) {
  if (_cameraTween.IsActive()) {
    _cameraTween.Kill();
    _skyTweenX.Kill();
    _skyTweenY.Kill();
  }
  if (_virtualCamera) {
    engine::VirtualCamera* camera = &*_virtualCamera;
    // Starts from the camera's present field of view, so a zoom reversed halfway goes on from
    // there without a jump.
    _cameraTween = Tweens::To<float>(
        _virtualCamera, [camera] { return camera->FieldOfView(); },
        [camera](float degrees) { camera->SetFieldOfView(degrees); }, fieldOfView, ZoomSeconds);
  }
  if (_skyTransform) {
    _skyTweenY = Tweens::ScaleY(_skyTransform, skyHeight, ZoomSeconds);
    _skyTweenX = Tweens::ScaleX(_skyTransform, skyWidth, ZoomSeconds);
  }
}

// --- CarAnimationBool ---

void CarAnimationBool::ShowSpeed(engine::Animator& animator, float speed) {
  // The speed comes in without sign, so reversing counts as moving too; exactly _minVelocity
  // counts as still.
  animator.SetBool("IsMoving", speed > _minVelocity);
}

}  // namespace Cars
