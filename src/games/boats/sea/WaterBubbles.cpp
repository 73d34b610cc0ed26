/*
 * Spawners and bubbles work together through the active flag: `Spawn` reuses an inactive bubble,
 * enabling it restarts its growth and rise, and a bubble that has faded or finds no water switches
 * itself off and is free again. `InitializeBubbles` has to run before anything spawns, because it
 * creates the shared parent if needed, fetches the sea and opens the `_canPool` gate.
 */
#include "games/boats/sea/WaterBubbles.h"

#include "core/signals/SceneTransition.h"
#include "games/boats/boat/BoatFloat.h"

namespace Boats {

void WaterBubble::OnCreate() {
  _transform = &Object();
  _spriteRenderer = GetComponent<SpriteRenderer>();
  _transform->SetLocalScale(Vec3(startScale));
}

void WaterBubble::OnEnable() {
  _isUpped = _isOut = false;
  Tweens::Scale(_transform, Random::Range(0.05f, 1.f), _inDuration).OnComplete(this, [this] {
    _isOut = true;
  });
}

void WaterBubble::OnDisable() {
  // Ends the tweens of this life, so that a reused bubble grows from `startScale` without an old
  // fade still shrinking it.
  Tweens::Kill(Ref<SceneObject>(&Object()));
  Object().SetLocalScale(Vec3(startScale));
}

void WaterBubble::OnPhysicsStep() {
  std::optional<float> height =
      water ? water->GetWaterPeak(_transform->Position().x) : std::nullopt;
  if (!height) {
    _transform->SetActive(false);
    return;
  }
  const float spriteHeight = _spriteRenderer ? _spriteRenderer->WorldBounds().Size().y : 0;
  // Puts the sprite's top 0.05 below the surface: a height of 2 and a sprite height of 0.4 give
  // 1.75.
  _peak = *height - spriteHeight / 2 + _offset;
  Vec3 place = _transform->Position();
  if (!_isUpped) {
    place.y += _upForce * Time::PhysicsStepSeconds;
    _transform->SetPosition(place);
    if (place.y < _peak) return;
    _isUpped = true;
  }
  _transform->SetPosition({place.x, _peak, place.z});
  // Needs both the growth finished and the surface reached; `FadeOut` clears the flag, so later
  // steps do not start a second fade.
  if (_isOut) FadeOut();
}

void WaterBubble::FadeOut() {
  _isOut = false;
  Tweens::Scale(_transform, 0.f, _outDuration).Delay(OutDelay).OnComplete(this, [this] {
    _transform->SetActive(false);
  });
}

void PoolingWaterBubbles::OnFirstFrame() {
  SceneTransition::OnSceneLoadStart.Add(this, &PoolingWaterBubbles::DisablePooling);
  SceneTransition::OnBoatsLoaded.Add(this, &PoolingWaterBubbles::InitializeBubbles);
}

void PoolingWaterBubbles::OnDestroy() {
  SceneTransition::OnSceneLoadStart.RemoveAllOf(this);
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
}

void PoolingWaterBubbles::InitializeBubbles() {
  _interval = 1.f / frequency;
  if (!_parent) {
    _parent = SceneObject::Create("Bubbles");
    // The listed bubbles hung under the former parent, so a new parent starts with an empty list.
    _bubbles.clear();
  }
  water = BoatFloat::instance ? BoatFloat::instance->water : Ref<SeaSurface>();
  _lastPosition = Object().Position();
  _posZ = water ? water->Object().Position().z - 0.1f : 0;
  _canPool = true;
}

void PoolingWaterBubbles::OnFrame() {
  if (!_canPool) return;
  _elapsed += Time::Delta();
  if (_elapsed < _interval) return;
  // Leftover time is dropped, so at most one batch appears per frame: frames of 0.016 s against an
  // interval of 0.02 s spawn on every second frame.
  _elapsed = 0;
  const Vec3 place = Object().Position();
  if (sleeping) {
    if (glm::distance(place, _lastPosition) < minDistance) return;
    _lastPosition = place;
  }
  std::optional<float> height = water ? water->GetWaterPeak(place.x) : std::nullopt;
  // Nothing spawns once the area's lower edge is at or above the surface. Passing this check also
  // means `water` is set, which `Spawn` relies on.
  if (!height || *height <= place.y - rectangle.y / 2) return;
  for (int i = 0; i < bubbleSpawnRate; ++i) Spawn();
}

void PoolingWaterBubbles::Spawn() {
  const Vec3 offset =
      Object().Rotation() * Vec3(Random::Range(-rectangle.x / 2, rectangle.x / 2),
                                 Random::Range(-rectangle.y / 2, rectangle.y / 2), 0);
  const Vec3 origin = Object().Position();
  const float x = origin.x + offset.x;
  float y = origin.y + offset.y;
  std::optional<float> height = water->GetWaterPeak(x);
  // A point that falls above the surface keeps its x but starts from the level of the area's lower
  // edge.
  if (height && y > *height) y = origin.y - rectangle.y / 2;
  const Vec3 place(x, y, _posZ + offset.z);
  for (const auto& bubble : _bubbles) {
    if (bubble && !bubble->Object().IsActiveSelf()) {
      bubble->Object().SetPosition(place);
      bubble->Object().SetActive(true);
      return;
    }
  }
  if (static_cast<int>(_bubbles.size()) > MaxCount || !bubbleTemplate || !_parent) return;
  Ref<WaterBubble> bubble = Instantiate(bubbleTemplate, Placement{_parent, place});
  bubble->water = water;
  bubble->Object().SetActive(true);
  _bubbles.push_back(bubble);
}

}  // namespace Boats
