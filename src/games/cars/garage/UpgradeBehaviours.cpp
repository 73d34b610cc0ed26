/*
 * Drives the car's upgrades: loose parts, a parachute, particles, rockets, and looping animations
 * and sounds. Most react to the ScenesManager events, going quiet or back into place for the
 * garage and starting once a track has loaded; some also stop at the end of a race through
 * EndOfRace::DisableComponents. Those that depend on speed read the car's body through
 * CarWheel::instance, which may not exist yet when they look. Handlers are removed when a
 * component is disabled or destroyed, to match where they were added.
 */
#include "games/cars/garage/UpgradeBehaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/RaceController.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/vehicles/sounds/Sound.h"

namespace Cars {

using engine::Body;
using engine::BodyType;

namespace {

Ref<Body> CarBody() { return CarWheel::instance ? CarWheel::instance->rb2d : Ref<Body>(); }

// A race scene's name begins with "City"; some upgrades only look for it anywhere in the name.
bool SceneNameHasCity(bool atTheStart) {
  // For a scene called "OldCity" the strict test fails and the loose one passes; "CityNight"
  // passes both.
  std::string scene = ScenesManager::CurrentSceneName();
  return atTheStart ? scene.starts_with("City") : scene.find("City") != std::string::npos;
}

}  // namespace

// --- UpgradeEnabledPhysics ---

void UpgradeEnabledPhysics::OnCreate() {
  for (const Ref<Body>& body : Object().GetComponentsInChildren<Body>(Search::All)) {
    // Only parts that are dynamic at creation are managed, so one deliberately static is never set
    // loose. The three lists grow together, and an index means the same part in each.
    if (body->Type() != BodyType::Dynamic) continue;
    _bodies2D.push_back(body);
    _physicPartLocalPosition.push_back(body->Object().LocalPosition());
    _physicPartLocalRotation.push_back(body->Object().LocalRotation());
  }
  _partsCount = static_cast<int>(_bodies2D.size());
}

void UpgradeEnabledPhysics::OnEnable() {
  _isDie = false;
  ScenesManager::OnGarageLoad.Add(this, &UpgradeEnabledPhysics::DisablePhysic);
  ScenesManager::OnTrackLoaded.Add(this, &UpgradeEnabledPhysics::EnablePhysic);
}

void UpgradeEnabledPhysics::OnDisable() {
  _isDie = true;
  Unsubscribe();
}

void UpgradeEnabledPhysics::OnDestroy() {
  _isDie = true;
  _release.Kill();
  Unsubscribe();
}

void UpgradeEnabledPhysics::Unsubscribe() {
  ScenesManager::OnGarageLoad.Remove(this, &UpgradeEnabledPhysics::DisablePhysic);
  ScenesManager::OnTrackLoaded.Remove(this, &UpgradeEnabledPhysics::EnablePhysic);
}

void UpgradeEnabledPhysics::EnablePhysic() { SetBodyDynamic(); }

void UpgradeEnabledPhysics::Release() {
  // OnDisable leaves a pending release running, so the flag is checked here: a component disabled
  // in the meantime doesn't free its parts.
  if (!_isDie) SetBodyDynamic();
}

void UpgradeEnabledPhysics::SetBodyDynamic() {
  for (const Ref<Body>& body : _bodies2D) {
    if (body) body->SetType(BodyType::Dynamic);
  }
}

// Returns each part to the pose it had at creation, stops it and makes it static, so that it can't
// drift or carry speed over from the race. The parts become dynamic again one frame's time later,
// through Release.
void UpgradeEnabledPhysics::DisablePhysic() {
  for (int i = 0; i < _partsCount; ++i) {
    const Ref<Body>& body = _bodies2D[i];
    if (!body) continue;
    body->Object().SetLocalPosition(_physicPartLocalPosition[i]);
    body->Object().SetLocalRotation(_physicPartLocalRotation[i]);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetType(BodyType::Static);
  }
  if (_isDie) return;
  // A second garage load before the release replaces the first call instead of adding another.
  _release.Kill();
  _release = Tweens::DelayedCall(engine::Time::Delta(), this, &UpgradeEnabledPhysics::Release);
}

// --- Parachute ---

void Parachute::OnEnable() {
  // Removing first keeps a single subscription however often the upgrade is enabled.
  ScenesManager::OnTrackLoaded.Remove(this, &Parachute::EnableAnimator);
  ScenesManager::OnTrackLoaded.Add(this, &Parachute::EnableAnimator);
}

void Parachute::OnDisable() {
  ScenesManager::OnTrackLoaded.Remove(this, &Parachute::EnableAnimator);
}

// Until a track has loaded, OnFrame leaves the animator alone.
void Parachute::EnableAnimator() { _isCurrentScene = true; }

void Parachute::OnFrame() {
  if (!_isCurrentScene || !animator || !CarWheel::instance) return;
  Ref<Body> body = CarBody();
  // Worked out anew each frame, so the parachute closes by itself when the brakes are let go or
  // the speed falls to OpenSpeed. Reversing never opens it, since x is then negative.
  bool open = body && body->Velocity().x > OpenSpeed && CarWheel::instance->breaks;
  animator->SetBool(IsStop, open);
}

// --- ParticlesController ---

void ParticlesController::OnCreate() {
  // The systems are gathered before SetShown switches their objects off, and the kept list is what
  // brings them back later.
  _particles = Object().GetComponentsInChildren<engine::ParticleSystem>(Search::All);
  SetShown(false);
}

void ParticlesController::OnFirstFrame() {
  _body2D = CarBody();
  ScenesManager::OnGarageLoad.Add(this, &ParticlesController::DisableParticles);
  ScenesManager::OnTrackLoaded.Add(this, &ParticlesController::EnableParticles);
  _subscribed = true;
}

void ParticlesController::OnDestroy() {
  // An upgrade destroyed before its first frame never subscribed, so it has nothing to remove.
  if (!_subscribed) return;
  ScenesManager::OnGarageLoad.Remove(this, &ParticlesController::DisableParticles);
  ScenesManager::OnTrackLoaded.Remove(this, &ParticlesController::EnableParticles);
}

void ParticlesController::SetShown(bool shown) {
  for (const Ref<engine::ParticleSystem>& system : _particles) {
    if (system) system->Object().SetActive(shown);
  }
  // The flag follows the objects, so OnFrame does no work while the particles are hidden.
  _isSpread = shown;
}

void ParticlesController::EnableParticles() {
  // The car may have been made after this upgrade first looked for it.
  if (!_body2D) _body2D = CarBody();
  SetShown(true);
}

void ParticlesController::DisableParticles() { SetShown(false); }

void ParticlesController::OnFrame() {
  if (!_isSpread || !_body2D) return;
  float velocity = _body2D->Velocity().x;
  _speed = std::abs(velocity);
  // With the option set, a car standing still stops the particles too, not just one in reverse.
  // Without it, reversing at -5 counts as a speed of 5 and the particles go on.
  bool stop = stopWhenNegativeValue && velocity <= 0;
  float simulationSpeed = std::clamp(_speed / SpeedPerSimulationSpeed, LeastSpeed, MostSpeed);
  for (const Ref<engine::ParticleSystem>& system : _particles) {
    if (!system) continue;
    if (stop) {
      // Emission is switched only when it has to change, not on every frame.
      if (system->IsEmitting()) system->SetEmitting(false);
      continue;
    }
    if (!system->IsEmitting()) system->SetEmitting(true);
    system->simulationSpeed = simulationSpeed;
  }
}

// --- Rockets ---

void Rockets::OnFirstFrame() {
  Init();
  ScenesManager::OnGarageLoaded.Add(this, &Rockets::SetSpreadDisable);
  ScenesManager::OnTrackLoaded.Add(this, &Rockets::SetSpreadEnable);
  _subscribed = true;
}

void Rockets::OnDestroy() {
  if (!_subscribed) return;
  ScenesManager::OnGarageLoaded.Remove(this, &Rockets::SetSpreadDisable);
  ScenesManager::OnTrackLoaded.Remove(this, &Rockets::SetSpreadEnable);
}

// Runs again on each garage load and whenever the body is missing, so the rockets pick up a car
// made or replaced later. A car whose own top speed is below SlowCarMaxSpeed gets a lower
// `maxSpeed`, and so reaches full power sooner.
void Rockets::Init() {
  _carWheel = CarWheel::instance;
  _body2D = _carWheel ? _carWheel->GetComponent<Body>() : Ref<Body>();
  _animator = GetComponent<engine::Animator>();
  if (_carWheel && _carWheel->maxSpeed < SlowCarMaxSpeed) maxSpeed = SlowCarRocketSpeed;
}

void Rockets::SetSpreadDisable() {
  Init();
  _canSpread = false;
}

void Rockets::OnPhysicsStep() {
  if (!_canSpread) return;
  if (!_body2D) Init();
  // `maxSpeed` is the divisor below, so zero has to be turned away here.
  if (!_body2D || maxSpeed == 0) return;
  // A signed share of full speed: at -5 with a `maxSpeed` of 20, power is -0.25. The animator gets
  // 0.25, while RotateAnimationOnMove needs the sign to tell reversing.
  power = std::clamp(_body2D->Velocity().x / maxSpeed, -1.f, 1.f);
  if (_animator) _animator->SetFloat(animatorStateName, std::abs(power));
  if (shouldRotateOnMove) RotateAnimationOnMove();
}

void Rockets::RotateAnimationOnMove() {
  float target = power < ReverseShare ? _rotateAngle : 0;
  float z = Object().LocalAngles().z;
  // Finds the shorter way round. From z = 350 to a target of 0 the difference is -350, which
  // becomes 10, so the rocket turns on by 10 degrees rather than back by 350. Each physics step
  // covers only TurnShare of what is left, which eases the turn.
  float difference = std::fmod(target - z, 360.f);
  if (difference > 180) difference -= 360;
  if (difference < -180) difference += 360;
  Object().SetLocalAngles({0, 0, z + difference * TurnShare});
}

// --- UpgradeAnimation ---

void UpgradeAnimation::OnFirstFrame() {
  _animator = GetComponent<engine::Animator>();
  EnableAnimation();
}

void UpgradeAnimation::OnEnable() {
  EndOfRace::DisableComponents.Add(this, &UpgradeAnimation::DisableAnimation);
  // On its first enable the animator is taken on the first frame, which starts the loop then.
  if (_animator) EnableAnimation();
}

void UpgradeAnimation::OnDisable() {
  EndOfRace::DisableComponents.Remove(this, &UpgradeAnimation::DisableAnimation);
  _tweenAnimation.Stop();
}

void UpgradeAnimation::EnableAnimation() {
  // Outside a city scene neither the animator nor the loop is started.
  if (!SceneNameHasCity(false)) return;
  if (_animator && !_animator->IsEnabled()) _animator->SetEnabled(true);
  PlayAnimation();
}

void UpgradeAnimation::PlayAnimation() {
  // The old loop is stopped first, so that enabling twice doesn't leave two of them restarting the
  // animation.
  _tweenAnimation.Stop();
  _tweenAnimation = StartRoutine(Replay());
}

Task<> UpgradeAnimation::Replay() {
  for (;;) {
    // The wait comes before the animator check, so a turn without an animator still pauses instead
    // of spinning. It also puts the first replay one `delay` after the start.
    co_await engine::RealSeconds(delay);
    if (!_animator) continue;
    // Whatever state layer 0 is in gets replayed from its beginning; a state with no name is left
    // to run.
    std::string state(_animator->CurrentState(0).name);
    if (!state.empty()) _animator->PlayFrom(state, 0, 0);
  }
}

// The component itself stays on, so that the next race, switching the car on, starts it again.
void UpgradeAnimation::DisableAnimation() {
  if (!_animator) return;
  _tweenAnimation.Stop();
  _animator->SetEnabled(false);
}

// --- UpgradesEnabledAnimation ---

void UpgradesEnabledAnimation::OnFirstFrame() {
  // The effects start hidden and wait for a track to load.
  SetEnabledObjects(false);
  _soundComponent = GetComponent<Vehicles::Sound>();
  _canPlay = static_cast<bool>(_soundComponent);
}

void UpgradesEnabledAnimation::OnEnable() {
  EndOfRace::DisableComponents.Add(this, &UpgradesEnabledAnimation::DisableSound);
  ScenesManager::OnTrackLoaded.Add(this, &UpgradesEnabledAnimation::SetEnable);
  ScenesManager::OnGarageLoad.Add(this, &UpgradesEnabledAnimation::SetDisable);
}

void UpgradesEnabledAnimation::OnDisable() {
  EndOfRace::DisableComponents.Remove(this, &UpgradesEnabledAnimation::DisableSound);
  ScenesManager::OnTrackLoaded.Remove(this, &UpgradesEnabledAnimation::SetEnable);
  ScenesManager::OnGarageLoad.Remove(this, &UpgradesEnabledAnimation::SetDisable);
}

void UpgradesEnabledAnimation::SetEnable() {
  // Silenced at the last finish, it sounds again in this race.
  _canPlay = static_cast<bool>(_soundComponent);
  SetEnabledObjects(true);
}

void UpgradesEnabledAnimation::SetEnabledObjects(bool enable) {
  for (const Ref<engine::ParticleSystem>& system : particles) {
    if (system) system->Object().SetActive(enable);
  }
  EnableAnimation(enable);
  for (const Ref<SceneObject>& object : sceneObjects) {
    if (object) object->SetActive(enable);
  }
}

void UpgradesEnabledAnimation::EnableAnimation(bool enable) {
  if (anim) {
    anim->Rebind();
    anim->SetEnabled(enable);
  }
  if (trail) trail->SetEnabled(enable);
}

// At the finish the sound always goes quiet, but the animation and trail stop only if
// `_disableAnim` is set. Particles and scene objects stay until SetDisable.
void UpgradesEnabledAnimation::DisableSound() {
  _canPlay = false;
  if (_disableAnim) EnableAnimation(false);
}

void UpgradesEnabledAnimation::PlayAnimationSound(int idSound) {
  // Requests after the finish are ignored until SetEnable allows sound again for the next race.
  if (_canPlay && _soundComponent) _soundComponent->PlaySoundClip(idSound);
}

// --- UpgradeSound ---

void UpgradeSound::OnFirstFrame() {
  _sound = GetComponent<Vehicles::Sound>();
  // Only a scene whose name begins with "City" starts the loop, so the upgrade is silent
  // elsewhere.
  if (SceneNameHasCity(true)) RepeatingSound();
}

void UpgradeSound::OnEnable() {
  EndOfRace::DisableComponents.Add(this, &UpgradeSound::DisableSound);
  ScenesManager::OnGarageLoad.Add(this, &UpgradeSound::DisableSound);
  // On its first enable the sound is taken on the first frame, which starts the loop then.
  if (_sound && SceneNameHasCity(true)) RepeatingSound();
}

void UpgradeSound::OnDisable() {
  EndOfRace::DisableComponents.Remove(this, &UpgradeSound::DisableSound);
  ScenesManager::OnGarageLoad.Remove(this, &UpgradeSound::DisableSound);
  // Removing the handlers doesn't end a loop already running, so it is stopped here as well.
  DisableSound();
}

void UpgradeSound::RepeatingSound() {
  // Stopping the earlier loop keeps the clip from being played by two at once.
  _playSound.Stop();
  _playSound = StartRoutine(Repeat());
}

// Never ends by itself: it waits `delay` seconds, plays clip 0 and starts over until DisableSound
// stops it. The first sound therefore comes one delay after the start.
Task<> UpgradeSound::Repeat() {
  for (;;) {
    co_await engine::RealSeconds(delay);
    if (_sound) _sound->PlaySoundClip(0);
  }
}

void UpgradeSound::DisableSound() { _playSound.Stop(); }

}  // namespace Cars
