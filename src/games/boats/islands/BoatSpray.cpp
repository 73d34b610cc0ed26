/*
 * Emits a burst of particles just above the boat, with a sound, and does nothing without a boat or
 * particles.
 */
#include "games/boats/islands/BoatSpray.h"

#include "games/boats/boat/BoatDrag.h"

namespace Boats {

void BoatSpray::Spray() {
  BoatDrag* boat = BoatDrag::Current();
  if (!boat || !_particles) return;
  _particles->EmitAt(boat->Object().Position() + Offset, _count);
  if (_sound) _sound->Play();
}

}  // namespace Boats
