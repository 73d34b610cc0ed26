/*
 * Drives an asteroid field, a falling asteroid, eatable props and a crab, each with its state in
 * its own component. Activation starts a run of the asteroids: the field sizes and spins its rocks
 * anew, and the falling asteroid launches itself, so the spawner only has to switch it on. The
 * crab instead looks at the plane each frame and goes from waiting to hooked to falling. Its
 * tweens call back into these steps, so letting go kills them before the fall begins.
 */
#include "games/planes/props/Space.h"

#include "engine/physics/colliders/Collider.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneLandingController.h"

namespace Planes::Asteroids {

// Drift is measured from where the rock is at this enable, in its parent's space. The collider is
// switched back on because Check may have switched it off in the run before.
void AsteroidPart::OnEnable() {
  Vec3 at = Object().LocalPosition();
  _startPosition = {at.x, at.y};
  _col = GetComponent<Collider>();
  if (_col) _col->SetEnabled(true);
}

void AsteroidPart::StartDistanceCheck() {
  // Further bumps keep the running check, so a rock has one loop at a time.
  if (_moveRoutine.IsRunning()) return;
  _moveRoutine = StartRoutine(Check());
}

void AsteroidPart::StopDistanceCheck() { _moveRoutine.Stop(); }

Task<> AsteroidPart::Check() {
  while (true) {
    Vec3 at = Object().LocalPosition();
    _distance = glm::distance(_startPosition, Vec2(at));
    // At the default limit of 20, a rock moved from (0, 0) to (12, 16) is exactly 20 away and
    // still collides; beyond that its collider goes off and the loop ends.
    if (_distance > _maxOffsetDistance) {
      if (_col) _col->SetEnabled(false);
      co_return;
    }
    co_await NextFrame();
  }
}

void AsteroidsController::OnFirstFrame() {
  for (const Ref<SceneObject>& rock : asteroidsArray) {
    if (rock && !rock->GetComponent<AsteroidPart>()) rock->AddComponent<AsteroidPart>();
  }
}

void AsteroidsController::OnEnable() {
  if (!col) col = GetComponent<Collider>();
  for (const Ref<Body>& body : asteroids) {
    if (!body) continue;
    float s = Random::Range(0.5f, 1.2f);
    body->Object().SetLocalScale({s, s, 1});
    body->AddTorque(Random::Range(-100.0f, 100.0f));
  }
  if (col) col->SetEnabled(true);
}

// Whatever enters first turns this collider off until the next OnEnable.
void AsteroidsController::OnTriggerEnter(Collider&) {
  if (col) col->SetEnabled(false);
}

void FallingAsteroid::OnCreate() {
  Vec3 d = _endOffset - _startOffset;
  // Normalizing a zero vector would divide by zero, so equal offsets leave no direction and an
  // angle of 0. A path from (0, 0) to (-10, -10) turns the object to -135 degrees.
  _normal = glm::length(d) > 0 ? glm::normalize(d) : Vec3(0);
  Object().SetPosition(CameraPosition() + _startOffset);
  Object().SetAngles({0, 0, glm::degrees(std::atan2(_normal.y, _normal.x))});
}

// Finds the main camera once and keeps it, trying again while there is none. Z is flattened to 0
// so that the offsets alone set the depth; without a camera they count from the origin.
Vec3 FallingAsteroid::CameraPosition() {
  if (!_cameraTransform) {
    if (Ref<Camera> main = Camera::Main()) _cameraTransform = &main->Object();
  }
  if (!_cameraTransform) return Vec3(0);
  Vec3 at = _cameraTransform->Position();
  return {at.x, at.y, 0};
}

void FallingAsteroid::SetOffsets(Vec3 startOffset, Vec3 endOffset) {
  _startOffset = startOffset;
  _endOffset = endOffset;
}

void FallingAsteroid::OnEnable() {
  _startPosition = CameraPosition() + _startOffset;
  Object().SetPosition(_startPosition);
  if (_sound) _sound->PlaySoundClip(0);
  // The path is where the camera was at the launch; the camera may fly on meanwhile.
  _endPosition = CameraPosition() + _endOffset;
  // Tweens left from an earlier launch would go on pulling the object along the old path.
  KillTweens();
  Tweens::ShakeOptions shake{.strength = _positionShakePower, .vibrato = 10, .randomness = 90};
  Tweens::ShakeOptions turn{.strength = _rotationShakePower, .vibrato = 10, .randomness = 90};
  _shake = Tweens::Shake(&Object(), _duration, shake);
  _shakeRotation = Tweens::ShakeRotation(&Object(), _duration, turn);
  _playing = true;
  _fallTween = Tweens::Move(&Object(), _endPosition, _duration).OnComplete(this, [this] {
    // AsteroidSpawner tests this flag as well as the active state, so a finished fall has to clear
    // both before the next launch.
    _playing = false;
    ResetAsteroid();
  });
}

void FallingAsteroid::KillTweens() {
  _fallTween.Kill();
  _shake.Kill();
  _shakeRotation.Kill();
}

void FallingAsteroid::ResetAsteroid() {
  KillTweens();
  Object().SetPosition(_startPosition);
  // Cleared after the jump back, or the trail could stretch from the end of the path to its start.
  if (_trail) _trail->Clear();
  Object().SetActive(false);
}

void AsteroidSpawner::OnPhysicsStep() { _elapsed += Time::PhysicsStepSeconds; }

// _elapsed grows from 0 and restarts only at a launch, so with the default delay nothing falls in
// the first 10 s. An entry 7 s after a launch is ignored and does not put off the next one.
void AsteroidSpawner::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != "Player" || !_asteroid) return;
  if (_asteroid->Playing() || _asteroid->Object().IsActiveSelf() || _elapsed < _updateDelay) {
    return;
  }
  _asteroid->Object().SetActive(true);
  _elapsed = 0;
}

}  // namespace Planes::Asteroids

namespace Planes::Eatable {

using Environment::InteractionType;

void Eatable::OnFirstFrame() {
  if (!_stateMachine) Log::Warning("State machine reference missing");
  if (!_audioSource) Log::Warning("Audio source missing reference");
  // A missing clip has no name to tell.
  if (!_eatAudio) Log::Warning("Audio clip  missing reference");
  if (!_particles) Log::Warning("Particles missing reference");
}

void Eatable::OnTriggerEnter(Collider& other) {
  if (_interactionType != InteractionType::ByPlane) {
    Log::Info("Eatable logic can be processed only by tap");
    return;
  }
  bool tagged = other.Object().Tag() == _playerTag;
  if (!tagged) Log::Info("This is not a player");
  if (!_stateMachine) {
    Log::Info("Can't be eated");
  } else if (!tagged) {
    Log::Info("Can't be processed");
  } else {
    EatPart();
  }
}

void Eatable::OnGesture(GestureType type, const Gesture& gesture) {
  if (type != GestureType::Tap || gesture.pickedObject != &Object()) return;
  if (_interactionType != InteractionType::ByTap) {
    Log::Info("Eatable logic Can be processed only by plane");
    return;
  }
  EatPart();
}

void Eatable::EatPart() {
  if (!_stateMachine) {
    Log::Info("Can't be eated");
    return;
  }
  if (_stateTriggers.empty()) return;
  auto found = std::ranges::find(_stateTriggers, _currentState);
  // Steps round the list: with three triggers, index 2 leads to (2 + 1) % 3 = 0, and a state not
  // in the list leads to 0. The search stops at the first match, so the names must differ for each
  // to get its turn.
  size_t next =
      found == _stateTriggers.end()
          ? 0
          : (static_cast<size_t>(found - _stateTriggers.begin()) + 1) % _stateTriggers.size();
  _currentState = _stateTriggers[next];
  _stateMachine->SetTrigger(_currentState);
  if (!_audioSource || !_eatAudio) return;
  _audioSource->SetClip(_eatAudio);
  _audioSource->Play();
  if (_particles) _particles->Play();
}

}  // namespace Planes::Eatable

namespace Planes::Crab {

void CrabController::OnCreate() {
  _sortingGroup = GetComponent<SortingGroup>();
  _animator = GetComponent<Animator>();
  for (SceneObject& child : Object().Children()) {
    if (Ref<Collider> collider = child.GetComponent<Collider>()) {
      _crabCollider = collider;
      break;
    }
  }
}

void CrabController::OnEnable() {
  PlaneLandingController::onLanding.Add(this, &CrabController::Landed);
}

// ReleasePlane starts a fall that should not play on a disabled crab, so its tween is killed and
// ResetCrab takes the crab home at once. A parent other than the recorded one tells that the crab
// is away.
void CrabController::OnDisable() {
  PlaneLandingController::onLanding.RemoveAllOf(this);
  // Leaving the scene or the block with the crab on the hook leaves no crab behind.
  if (_isHooked) ReleasePlane();
  _moveTween.Kill();
  if (_started && Object().Parent() != _parent) ResetCrab();
}

void CrabController::OnDestroy() {
  _rotationTween.Kill();
  _scaleTween.Kill();
  _moveTween.Kill();
}

void CrabController::OnFirstFrame() {
  if (_sortingGroup) {
    _sortingGroup->SetSortingLayer(_defaultSortingLayer);
    _sortingGroup->SetOrder(_defaultSortingOrder);
  }
  // Recorded before a catch can change the parent, as ResetCrab restores both.
  _parent = Object().Parent();
  _initialPosition = Object().LocalPosition();
  _started = true;
  if (_crabCollider) _crabCollider->SetEnabled(false);
  _plane = LoadedPlane();
  if (!_plane) {
    SetEnabled(false);
    return;
  }
  if (Ref<PlaneController> controller = _plane->Controller()) {
    _planeHookTransform = controller->hookTransform;
  }
}

bool CrabController::OutOfPlaneHeight() const {
  return _planePositionY > _planeMaxY || _planePositionY < _planeMinY;
}

void CrabController::OnFrame() {
  if (!_plane) return;
  Vec3 plane = _plane->Object().Position();
  _planePositionX = plane.x;
  _planePositionY = plane.y;
  float crabX = Object().Position().x;
  _distanceBetweenObjects = _planePositionX - crabX;
  // By default the crab is caught at heights up to 30 but held up to 40, so a plane near the top
  // of the catch range does not lose it at once.
  if (_isHooked) {
    if (OutOfPlaneHeight() || _plane->Orientation() != _planeStartOrientation) {
      ReleasePlane();
      return;
    }
  }
  if (std::abs(_planePositionX - crabX) > ComeBackDistance && _isFall) EnableCrab();
  if (!_isHooked && !_isFall && _planePositionY >= CatchMinY && _planePositionY <= CatchMaxY &&
      std::abs(_distanceBetweenObjects) < _checkDistance) {
    CatchPlane();
  }
}

void CrabController::CatchPlane() {
  if (!_planeHookTransform || !_plane) return;
  _planeStartOrientation = _plane->Orientation();
  if (_sortingGroup) {
    _sortingGroup->SetSortingLayer(_catchSortingLayer);
    _sortingGroup->SetOrder(_catchSortingOrder);
  }
  if (_animator) _animator->SetTrigger("Jump");
  _planeHookTransform->SetLocalAngles({0, 0, 0});
  // Keeping the world placement leaves the crab where it stood, so the local move below shows the
  // jump from there to the hook.
  Object().SetParent(_planeHookTransform, Keep::World);
  Vec3 scale = Object().LocalScale();
  Object().SetLocalScale({scale.x, std::abs(scale.y), scale.z});
  Object().SetLocalAngles({0, 0, 0});
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(&Object(), Vec3(_targetScale, 0), 1);
  _moveTween.Kill();
  _moveTween = Tweens::LocalMove(&Object(), Vec3(hookPosition, 0), 1)
                   .Ease(Ease::InOutQuart)
                   .OnComplete(this, [this] {
                     if (_crabCollider) _crabCollider->SetEnabled(true);
                   });
  _isHooked = true;
  _rotationTween.Kill();
  // Real time: the hold lasts 15 s whatever the game's pace.
  _rotationTween = Tweens::Value<float>(this, 0, 1, HoldSeconds, [this](float) { KeepUpright(); })
                       .RealTime()
                       .OnComplete(this, &CrabController::ReleasePlane);
}

// Runs on each update of the hold tween, whose value is unused, to counter the plane's roll.
// Facing right, a plane at 20 degrees sets the hook to -20; facing left, one at 200 sets it to 20.
void CrabController::KeepUpright() {
  if (!_plane || !_planeHookTransform) return;
  float z = _plane->Object().Angles().z;
  bool left = _plane->Orientation() == PlaneOrientation::Left;
  _planeHookTransform->SetLocalAngles({0, 0, left ? z - 180 : -z});
}

// Reached from OnFrame, landing, disabling and the end of the hold; the first test makes repeated
// calls harmless. Detaching in world space lets the crab drop from where it hung, 10 units in 1 s,
// before ResetCrab takes it home.
void CrabController::ReleasePlane() {
  if (!_isHooked) return;
  _isHooked = false;
  _rotationTween.Kill();
  _scaleTween.Kill();
  _moveTween.Kill();
  if (_crabCollider) _crabCollider->SetEnabled(false);
  Object().SetParent(nullptr, Keep::World);
  Vec3 at = Object().Position();
  _isFall = true;
  _moveTween =
      Tweens::Move(&Object(), {at.x, at.y - 10, 0}, 1).OnComplete(this, &CrabController::ResetCrab);
}

void CrabController::ResetCrab() {
  if (_sortingGroup) {
    _sortingGroup->SetSortingLayer(_defaultSortingLayer);
    _sortingGroup->SetOrder(_defaultSortingOrder);
    _sortingGroup->SetOrder(10);
  }
  _isHooked = false;
  _isFall = true;
  if (_animator) _animator->Rebind();
  Object().SetParent(_parent, Keep::Local);
  Object().SetLocalPosition(_initialPosition);
  Object().SetLocalAngles({0, 0, 0});
  Object().SetLocalScale(Vec3(1));
  if (crabObject) crabObject->SetActive(false);
}

void CrabController::EnableCrab() {
  _isHooked = false;
  _isFall = false;
  if (crabObject) crabObject->SetActive(true);
}

// The tweens go first so that none of them calls back into a crab being destroyed.
void CrabController::DestroyCrab() {
  _rotationTween.Kill();
  _scaleTween.Kill();
  _moveTween.Kill();
  ResetCrab();
  Object().Destroy();
}

}  // namespace Planes::Crab
