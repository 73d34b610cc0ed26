/*
 * Switches sprays by where the boat is: one class on trigger enter and exit, the other by
 * comparing its height with the sea's each frame. The falling spray runs only from
 * InitializeParticles until DisablePooling, which the start of a scene's loading calls. Its drops'
 * life is scaled each time from the range that Prepare saved.
 */
#include "games/boats/boat/BoatDrops.h"

#include <algorithm>

#include "core/signals/SceneTransition.h"
#include "games/boats/boat/BoatFloat.h"

namespace Boats {

void BoatCollisionDetector::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == "Boat") SetState(true);
}

void BoatCollisionDetector::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() == "Boat") SetState(false);
}

void BoatCollisionDetector::SetState(bool in) {
  _boatIn = in;
  if (_animator && !parameterName.empty()) _animator->SetBool(parameterName, in);
  SetEmission(in);
}

void BoatCollisionDetector::SetEmission(bool on) {
  for (const auto& system : _particles) {
    if (!system) continue;
    system->SetEmitting(on);
    // Switching off ends the emission without stopping the system, so it may still be playing when
    // the boat comes back.
    if (on && !system->IsPlaying()) system->Play();
  }
}

void BoatDropsParticles::Prepare() {
  // Both the first frame and InitializeParticles call this, whichever comes first; a second run
  // would save a life that OnFrame had already scaled.
  if (_prepared) return;
  _prepared = true;
  for (const auto& system : _airParticles) {
    if (!system) continue;
    system->autoPlay = false;
    system->SetEmitting(false);
    _sprays.push_back({system, system->life});
  }
}

void BoatDropsParticles::OnFirstFrame() {
  Prepare();
  SceneTransition::OnSceneLoadStart.Add(this, &BoatDropsParticles::DisablePooling);
}

void BoatDropsParticles::OnDestroy() { SceneTransition::OnSceneLoadStart.RemoveAllOf(this); }

void BoatDropsParticles::InitializeParticles() {
  Prepare();
  _water = BoatFloat::instance ? BoatFloat::instance->water : Ref<SeaSurface>();
  _canPool = true;
  for (const Spray& spray : _sprays) spray.system->Object().SetActive(true);
}

void BoatDropsParticles::DisablePooling() {
  _canPool = false;
  _isOnAir = _isPlayed = false;
  for (const Spray& spray : _sprays) spray.system->Object().SetActive(false);
}

void BoatDropsParticles::OnFrame() {
  if (!_canPool) return;
  const Vec3 place = Object().Position();
  _waterPeak = _water ? _water->GetWaterPeak(place.x) : std::nullopt;
  _isOnAir = _waterPeak && place.y > *_waterPeak + _waterPeakOffset;
  for (const Spray& spray : _sprays) {
    ParticleSystem& system = *spray.system;
    system.SetEmitting(_isOnAir);
    if (!_isOnAir) continue;
    if (!_isPlayed) {
      system.Play();
      _isPlayed = true;
    }
    // Long enough to fall from here to the water at the drop's own speed.
    const float speed = std::max(spray.system->speed.max, 0.01f);
    // At 3 above the water with a top speed of 2 the scale is 1.5, so a saved life of 1 to 2
    // becomes 1.5 to 3. The floor of 0.01 avoids dividing by zero.
    const float scale = (place.y - *_waterPeak) / speed;
    system.life = ParticleRange(spray.life.min * scale, spray.life.max * scale);
  }
  if (!_isOnAir) _isPlayed = false;
}

}  // namespace Boats
