/*
 * Copies the templates into a pool of hidden flocks, then lets one loose at a time at a random
 * point on the side the plane faces. OnFirstFrame fills the pool before it starts the routine,
 * which keeps reusing the same copies. Whether a flock is out is held in its object's active flag:
 * SpawnRoutine sets it, OnAway clears it and IsSpawningAllowed reads it.
 */
#include "games/planes/vehicles/FollowingObjectsSpawner.h"

#include <bit>
#include <cmath>

namespace Planes {

void FollowingObjectsSpawner::OnFirstFrame() {
  SpawnerBase::OnFirstFrame();
  Init();
  StartRoutine(SpawnRoutine());
}

void FollowingObjectsSpawner::Init() {
  SpawnerBase::Init();
  for (const Ref<SceneObject>& original : _templates) {
    if (!original) continue;
    Ref<SceneObject> copy = Instantiate(original, Placement{_spawnContainer});
    // Hidden at once, since an active copy would count as a flock in flight and block spawning.
    copy->SetActive(false);
    Ref<BirdFlock> flock = copy->GetComponent<BirdFlock>();
    if (!flock) continue;
    flock->Init(_camera, _awayDistance, {this, &FollowingObjectsSpawner::OnAway});
    _objectsToSpawn.push_back(flock);
  }
  isSpawningAllowed = true;
}

bool FollowingObjectsSpawner::IsSpawningAllowed() const {
  if (!_camera) return false;
  float y = _camera->Position().y;
  if (y < cameraYMin || y > cameraYMax) return false;
  for (const Ref<BirdFlock>& flock : _objectsToSpawn) {
    if (flock && flock->Object().IsActiveSelf()) return false;
  }
  return true;
}

void FollowingObjectsSpawner::OnAway(Ref<BirdFlock> birdflock) {
  if (birdflock) birdflock->Object().SetActive(false);
}

Vec3 FollowingObjectsSpawner::GetRandomPosition() {
  bool left = _plane && _plane->Orientation() == PlaneOrientation::Left;
  return left ? GetRandomLeft(cameraZDepth) : GetRandomRight(cameraZDepth);
}

Task<> FollowingObjectsSpawner::SpawnRoutine() {
  while (true) {
    while (!IsSpawningAllowed() || isSpawnInterrupted) co_await NextFrame();
    while (!_objectsToSpawn.empty() && IsSpawningAllowed()) {
      Ref<BirdFlock> flock =
          _objectsToSpawn[Random::Range(0, static_cast<int>(_objectsToSpawn.size()))];
      if (!flock) break;
      flock->Object().SetPosition(GetRandomPosition());
      flock->Object().SetActive(true);
      flock->Init(_camera, _awayDistance, {this, &FollowingObjectsSpawner::OnAway});
      // A flock still out after the interval ends this inner loop; if it has already gone, the
      // next can be picked straight away.
      co_await Seconds(spawnInterval);
    }
    // Yields the frame when the pool is empty or a null entry was drawn; otherwise the outer loop
    // would spin without a pause.
    co_await EndOfFrame();
  }
}

void EnableQuickTouch::OnCreate() {
  // Zero has no finite logarithm to cast, so an empty mask leaves the layer alone; a mask of 256
  // gives layer 8.
  if (_touchableObject && _layer.bits) {
    // The mask's one layer; rounding as the mask's logarithm would.
    int layer = static_cast<int>(std::nearbyint(std::log2(static_cast<double>(_layer.bits))));
    _touchableObject->SetLayer(layer);
  }
  _spawnedObjectScript = GetComponent<Environment::Spawning::SpawnedObject>();
}

void EnableQuickTouch::UpdateSpawnedObject() {
  // The spawner adds the object's component after the copy is made.
  if (!_spawnedObjectScript)
    _spawnedObjectScript = GetComponent<Environment::Spawning::SpawnedObject>();
  if (_spawnedObjectScript) _spawnedObjectScript->OnItemTouched();
}

}  // namespace Planes

namespace Planes::Animation {

void SetBoolTrigger::SetBool(bool state) {
  if (_animator) _animator->SetBool(_parameter, state);
}

void SetBoolTrigger::SetTrigger(bool state) {
  if (_animator) _animator->SetTrigger(_parameter);
}

}  // namespace Planes::Animation
