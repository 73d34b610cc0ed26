/*
 * Turns one touch by the player into a burst whose animation and feathers both depend on the
 * plane's velocity. The collider's enabled state is the only record that the cloud is spent, and
 * OnEnable restores it.
 */
#include "games/planes/places/birds/BirdsCloud.h"

#include <algorithm>
#include <cmath>

#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"

namespace Planes::BirdsCloud {

std::string_view BirdsCloudController::HitTrigger(Vec2 velocity) {
  // Sideways motion must outweigh vertical: (3, 2) gives HitLeft, while (2, -2) and a plane at
  // rest give HitDefault.
  if (std::abs(velocity.x) <= std::abs(velocity.y)) return "HitDefault";
  return velocity.x > 0 ? "HitLeft" : "HitRight";
}

void BirdsCloudController::OnCreate() {
  _col = GetComponent<Collider>();
  _animator = GetComponent<Animator>();
}

void BirdsCloudController::OnEnable() {
  if (_col) _col->SetEnabled(true);
}

void BirdsCloudController::OnTriggerEnter(Collider& other) {
  if (!_col || !_col->IsEnabled() || other.Object().Tag() != "Player") return;
  for (const Ref<Animator>& bird : _birdsAnimator) {
    if (bird) bird->SetTrigger("Shocked");
  }
  if (_sound) {
    _sound->PlaySoundClip(1);
    _sound->PlaySoundClip(0);
  }
  // The plane's own flight, which moves its hit trigger.
  Vec2 velocity{0};
  Ref<PlaneHitTrigger> hit = other.Object().GetComponent<PlaneHitTrigger>();
  // Without a plane behind the collider the velocity stays zero, and the cloud still bursts.
  if (hit && hit->planeBehaviour) {
    velocity = Vec2(hit->planeBehaviour->Direction()) * hit->planeBehaviour->Velocity();
  }
  if (_animator) _animator->SetTrigger(HitTrigger(velocity));
  if (particle) {
    // Each axis is limited by itself, so (8, 2) becomes (3, 2).
    particle->velocity = {std::clamp(velocity.x, -MaxParticleVelocity, MaxParticleVelocity),
                          std::clamp(velocity.y, -MaxParticleVelocity, MaxParticleVelocity), 0};
    particle->Play();
  }
  _col->SetEnabled(false);
}

}  // namespace Planes::BirdsCloud
