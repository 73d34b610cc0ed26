/*
 * Handles contacts in the planes' sky and drives the star field. The plane is recognised by its
 * object's tag, except by the falling star, which any collider can start. That star keeps its
 * state in its own collider: a touch turns it off, so later touches are ignored, and disabling the
 * object turns it on again. For the star field, the physics step derives position and alpha from
 * the camera's height, and the frame step applies them and adds the drift.
 */
#include "games/planes/environment/SkyTriggers.h"

#include "engine/physics/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/Material.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/spawning/Spawners.h"
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes::Environment {

void AccelerateTarget::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.Object())) {
    Log::Info("This is not a player");
    Log::Warning("Can accelerate only a player");
    return;
  }
  if (!_pBehaviour) {
    // The tagged collider may sit on a child of the plane, so the search goes up through the
    // parents.
    _pBehaviour = other.Object().GetComponentInParent<PlaneBehaviour>();
    if (!_pBehaviour) {
      Log::Warning("Plane doesn't has a PlaneBehaviour component");
      return;
    }
  }
  StartRoutine(Spawning::Accelerate(_pBehaviour, _accelerationValue, _accelerattionTime));
}

void AudioAndParticles::PlayAudio(std::shared_ptr<AudioClip> clip) {
  if (!_source || !_audio) return;
  _source->SetClip(clip ? clip : _audio);
  _source->Play();
}

void AudioAndParticles::OnTriggerEnter(Collider& other) {
  if (!_selfTrigger) {
    Log::Info("Audio should be called from some manager");
    return;
  }
  bool player = IsPlayer(other.Object());
  if (player && _animator && !_trigerName.empty()) _animator->SetTrigger(_trigerName);
  if (CanPlayAudio() && player) {
    // An earlier `PlayAudio` may have left another clip in the source.
    _source->SetClip(_audio);
    _source->Play();
    PlayParticles();
  }
}

void ElasticEntity::OnCollisionEnter(const Collision& collision) {
  if (!collision.other || collision.other->Object().Tag() != _playerTag) return;
  Vec2 normal = collision.normal;
  // A normal too short to normalise becomes zero and gives no push. Otherwise its length doesn't
  // matter: a normal of (0, 2) with a force of 10 gives an impulse of (0, 10).
  normal = glm::length(normal) > 1e-5f ? glm::normalize(normal) : Vec2(0);
  if (Ref<Body> body = GetComponent<Body>()) body->AddImpulse(normal * _force);
}

void FallingStar::OnEnable() {
  if (_star) _star->SetLocalScale(Vec3(0));
  // The star grows during the first third of the fall and takes as long again to shrink after it:
  // a fall of 1.5 s gives 0.5 s for each.
  _starScaleDuration = _fallDuration / 3;
  _collider2D = GetComponent<Collider>();
  _sound = GetComponent<Vehicles::Sound>();
  _spawnedObjectScript = GetComponent<Spawning::SpawnedObjectBase>();
  ScreenHalfMeasures();
}

void FallingStar::ScreenHalfMeasures() {
  _screenHalfWidth = static_cast<float>(Screen::Width()) / 2;
  _screenHalfHeight = static_cast<float>(Screen::Height()) / 2;
}

void FallingStar::OnDisable() {
  _fall.Kill(), _scale.Kill();
  if (_collider2D) _collider2D->SetEnabled(true);
}

bool FallingStar::PlaneIsRight() const {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  return plane && plane->Object().Position().x > Object().Position().x;
}

// Reads camera and plane at the moment of the call, so the end stays put while they move on. With
// the camera at (100, 20), a screen of 1920 by 1080 and the plane to the right, it is (1060,
// -520). Without a camera the previous end remains.
void FallingStar::SetFinalPosition() {
  if (!_spawnedObjectScript || !_spawnedObjectScript->GetCamera()) return;
  Vec3 camera = _spawnedObjectScript->GetCamera()->Position();
  _xEndPosition = PlaneIsRight() ? camera.x + _screenHalfWidth : camera.x - _screenHalfWidth;
  _yEndPosition = camera.y - _screenHalfHeight;
}

void FallingStar::OnTriggerEnter(Collider& other) {
  if (_collider2D && !_collider2D->IsEnabled()) return;
  if (_collider2D) _collider2D->SetEnabled(false);
  SetFinalPosition();
  if (_tail && PlaneIsRight()) {
    Vec3 at = _tail->LocalPosition();
    _tail->SetLocalPosition({-at.x, at.y, 0});
  }
  if (_trail) _trail->SetEmitting(true);
  if (_star) {
    _scale.Kill();
    _scale = Tweens::Scale(_star, 1, _starScaleDuration);
  }
  if (_sound) _sound->PlaySound();
  _fall.Kill();
  _fall = Tweens::LocalMove(&Object(), {_xEndPosition, _yEndPosition, 0}, _fallDuration)
              .OnComplete(this, [this] {
                if (_trail) _trail->SetEmitting(false);
                if (_star) {
                  _scale.Kill();
                  _scale = Tweens::Scale(_star, 0, _starScaleDuration);
                }
                if (_explosionParticles) _explosionParticles->Play();
              });
}

// Needs `_to` to be set; the trigger handler checks that before it calls.
void Teleport::Process(SceneObject& player) {
  Vec3 at = player.Position();
  player.SetPosition({_to->Position().x, _to->Position().y, at.z});
}

void Teleport::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.Object())) {
    Log::Info("This is not a player");
    Log::Warning("Can teleport only a player");
    return;
  }
  if (_to) Process(other.Object());
}

void StarsParticlesController::OnCreate() {
  showHideParticlesThreshold = 1 - 2 * yToStartMove;
  currentPosition = hidePosition;
  if (!particle) return;
  particle->Object().SetActive(false);
  particle->space = ParticleSettings::Space::World;
  _particleColor = particle->OwnMaterial().MainColor();
}

void StarsParticlesController::OnFirstFrame() { _plane = LoadedPlane(); }

void StarsParticlesController::OnPhysicsStep() {
  if (!planeCamera || !particle) return;
  float r = planeCamera->RatioY();
  // With a start of 0.5, a height ratio of 0.75 gives 0.5, half of the slide. A start of 1 would
  // divide by zero, so there the stars stay at `hidePosition`.
  float t = yToStartMove >= 1 ? 0 : std::clamp((r - yToStartMove) / (1 - yToStartMove), 0.0f, 1.0f);
  currentPosition = hidePosition + (showPosition - hidePosition) * t;
  _particleColor.a = r;
  particle->Object().SetActive(r > showHideParticlesThreshold);
}

void StarsParticlesController::OnFrame() {
  if (!particle) return;
  particle->Object().SetLocalPosition(currentPosition);
  particle->OwnMaterial().SetMainColor(_particleColor);
  if (!_plane) return;
  float x = _plane->Direction().x;
  float sign = x >= 0 ? 1.0f : -1.0f;
  if (_planeLastDirection == sign) {
    float goal = _plane->Velocity() * starsHorizontalSpeed;
    // Covers the frame's time as a share of the way: with a goal of 25 and a frame of 0.02 s, the
    // first step from 0 gives 0.5. The clamp keeps a frame longer than a second from overshooting.
    _speedModifier += (goal - _speedModifier) * std::clamp(Time::Delta(), 0.0f, 1.0f);
  } else {
    // The plane has just turned.
    _speedModifier = 0;
  }
  particle->velocity = Vec3(-x * _speedModifier, 0, 0);
  _planeLastDirection = sign;
}

}  // namespace Planes::Environment
