/*
 * Works only on contacts with the boat: the first touch plays the puff and starts the plume, each
 * further contact report moves the plume to the current point, and parting ends its emission.
 */
#include "games/boats/islands/SandParticles.h"

#include "games/boats/ConstantsBoat.h"

namespace Boats {

namespace {

bool IsBoat(const Collision& collision) {
  // The collider is tested first because the tag is read through it; a contact without one does
  // not count as the boat.
  return collision.other && collision.other->Object().Tag() == ConstantsBoat::boatTag;
}

}  // namespace

void SandParticles::OnFirstFrame() {
  if (!_sandParticles) return;
  _sandParticles->SetEmitting(false);
  _sandEmission = false;
}

void SandParticles::OnCollisionEnter(const Collision& collision) {
  if (!IsBoat(collision)) return;
  const Vec3 at{collision.point, 0};
  if (_sandCollideParticles) {
    _sandCollideParticles->Object().SetPosition(at);
    _sandCollideParticles->Play();
  }
  if (_sandParticles) {
    _sandParticles->Object().SetPosition(at);
    _sandParticles->SetEmitting(true);
    // A plume that is still playing from an earlier scrape only has its emission turned back on,
    // without being started again.
    if (!_sandParticles->IsPlaying()) _sandParticles->Play();
    _sandEmission = true;
  }
}

void SandParticles::OnCollisionStay(const Collision& collision) {
  if (!IsBoat(collision) || !_sandParticles) return;
  _sandParticles->Object().SetPosition({collision.point, 0});
}

void SandParticles::OnCollisionExit(const Collision& collision) {
  if (!IsBoat(collision) || !_sandParticles) return;
  _sandParticles->SetEmitting(false);
  _sandEmission = false;
}

}  // namespace Boats
