/*
 * Sinks loose toys: heavy ones start lower in the water, and those still above the sea threshold
 * are put under it when an island opens.
 */
#include "games/boats/toys/Collectible.h"

#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

void CollectibleObjectPosition::OnFirstFrame() {
  rigidBody2D = GetComponent<Body>();
  // Without a body a toy is never drownable.
  _isDrownable = rigidBody2D && rigidBody2D->Mass() >= _minMassToDrown;
  if (_isDrownable && !_isOnIsland) {
    Vec3 at = Object().Position();
    Object().SetPosition({at.x, at.y - _spawnY_Offset, at.z});
  }
  IslandShared::onOpenAction.Add(this, &CollectibleObjectPosition::OnIslandEnter);
}

void CollectibleObjectPosition::OnDestroy() {
  // Matches the Add on the first frame, so the shared action does not call a destroyed toy.
  IslandShared::onOpenAction.Remove(this, &CollectibleObjectPosition::OnIslandEnter);
}

void CollectibleObjectPosition::OnIslandEnter() {
  if (_isOnIsland || _isOnBoat || !BoatDragShared::instance) return;
  Vec3 at = Object().Position();
  // A toy at 0.4 goes down to -2.2; one already at -1 or lower stays put.
  if (at.y <= AboveSea) return;
  Object().SetPosition({at.x, UnderIslandY, at.z});
  if (rigidBody2D && rigidBody2D->Type() == BodyType::Dynamic) {
    // Clears its motion so it does not carry its old speed on from the new place.
    rigidBody2D->SetVelocity({0, 0});
    rigidBody2D->SetAngularVelocity(0);
  }
}

}  // namespace Boats
