// What the crystals' and the potions' tables do alike under a finger: the touch's point, the piece
// it picks and the way a dragged piece follows it.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace Spellnook::Gameplay::TableTouch {

// The point under the finger in the camera's own plane, 10 units in front of the table, so that a
// pick radius has to exceed that distance to reach anything.
inline Vec3 WorldPoint(Ref<Camera> camera, Vec2 screenPosition) {
  if (!camera) camera = Camera::Main();
  if (!camera) return Vec3(screenPosition, 0);
  return camera->ScreenToWorld(Vec3(screenPosition, 0));
}

// The nearest of the pieces that may be picked, within the radius; an earlier one wins a tie.
template <class T, class Pickable>
Ref<T> Nearest(const std::vector<Ref<T>>& pieces, Vec3 touch, float radius, Pickable pickable) {
  Ref<T> nearest;
  float best = radius;
  for (const Ref<T>& piece : pieces) {
    if (!piece || !pickable(*piece)) continue;
    Vec3 at = piece->Object().Position();
    at.z = 0;
    float distance = glm::distance(touch, at);
    if (distance < best) {
      best = distance;
      nearest = piece;
    }
  }
  return nearest;
}

// Where a piece taken `grabbedAt` from its middle is carried by a finger at `touch`. The offset
// counts twice: the piece rides well above the finger that would hide it.
inline Vec3 CarriedTo(Vec3 touch, Vec3 offset, Vec3 grabbedAt) {
  return touch + offset - grabbedAt + offset;
}

// A step of a dragged piece towards where the finger carries it; after a quick drag it trails.
inline void Follow(SceneObject& piece, Vec3 touch, Vec3 offset, Vec3 grabbedAt, float speed) {
  Vec3 at = piece.Position();
  Vec3 target = CarriedTo(touch, offset, grabbedAt);
  float t = Clamp01(Time::Delta() * speed);
  piece.SetPosition(at + (target - at) * t);
}

}  // namespace Spellnook::Gameplay::TableTouch
