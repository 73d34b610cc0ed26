/*
 * Polls the body's horizontal speed in a routine that hands it to the subclass's ShowSpeed twice a
 * second. The track-loaded event, or being enabled while already on a track, starts the routine,
 * and disabling stops it.
 */
#include "games/cars/props/SpeedAnimation.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

void SpeedAnimation::OnFirstFrame() {
  if (!_animator) _animator = GetComponent<engine::Animator>();
  if (!_body2D) _body2D = GetComponent<Body>();
}

void SpeedAnimation::OnEnable() {
  ScenesManager::OnTrackLoaded.Add(this, &SpeedAnimation::EnableAnimator);
  // Its piece comes on long after the track has loaded, and again whenever the car comes back.
  if (ScenesManager::IsTrack()) EnableAnimator();
}

void SpeedAnimation::OnDisable() {
  _animationRoutine.Stop();
  ScenesManager::OnTrackLoaded.Remove(this, &SpeedAnimation::EnableAnimator);
}

void SpeedAnimation::OnDestroy() { OnDisable(); }

void SpeedAnimation::EnableAnimator() {
  // Ends the loop already running, so a start from OnEnable followed by one from the event still
  // leaves a single loop polling.
  _animationRoutine.Stop();
  _animationRoutine = StartRoutine(CheckSpeed());
}

void SpeedAnimation::DisableAnimation() { _animationRoutine.Stop(); }

Task<> SpeedAnimation::CheckSpeed() {
  for (;;) {
    if (!_body2D) _body2D = GetComponent<Body>();
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (_animator && _body2D) ShowSpeed(*_animator, std::abs(_body2D->Velocity().x));
    co_await engine::Seconds(CheckSeconds);
  }
}

}  // namespace Cars
