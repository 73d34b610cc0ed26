/*
 * Places objects around the flying plane from queues of ready ones and takes them back for reuse.
 * The three spawners share the camera corners and the plane found by SpawnerBase, and each runs an
 * endless routine: Spawner puts items ahead of the plane, while CloudSpawner and SideSpawner let
 * drifting objects in from beyond a screen edge. Init has to run before the routine, because it
 * measures the camera's width and fills the queue. Accelerate is the boost an acceleration item
 * gives, and Spawn fills a grid of sectors once, on creation.
 */
#include "games/planes/spawning/Spawners.h"

#include <cmath>

#include "engine/render/renderers/SpriteRenderer.h"
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes::Environment::Spawning {

Task<> Accelerate(Ref<PlaneBehaviour> plane, float value, float seconds) {
  // A plane taking off, landing, rolling in or held by a place is not the child's to boost.
  if (!plane || !plane->IsEnabled() || plane->Mode() == PlaneMode::Slave) co_return;
  // A second boost is refused, since the first one's timer would cut it short.
  if (plane->Mode() == PlaneMode::Turbo) {
    Log::Warning("Plane in turbo mode already");
    co_return;
  }
  plane->SetTurboVelocity(value);
  plane->SetMode(PlaneMode::Turbo);
  co_await Seconds(seconds);
  // A landing or a place that took the plane meanwhile keeps it.
  if (plane && plane->Mode() == PlaneMode::Turbo) plane->SetMode(PlaneMode::Autopilot);
}

void SpawnerBase::OnFirstFrame() { _plane = LoadedPlane(); }

void SpawnerBase::Init() {
  isSpawningAllowed = false;
  _mainCamera = _camera ? _camera->GetComponent<Camera>() : nullptr;
  // The corners have to be worked out before the height and width are measured from them.
  UpdateCameraPositions(cameraZDepth);
  _cameraHeight = glm::distance(cameraCornerUpLeft, cameraCornerBtmLeft);
  _cameraWidth = glm::distance(cameraCornerUpLeft, cameraCornerUpRight);
}

void SpawnerBase::UpdateCameraPositions(float depth) {
  // Without a camera the corners keep their last values.
  if (!_mainCamera) return;
  cameraCornerUpLeft = _mainCamera->ViewportToWorld({0, 1, depth});
  cameraCornerUpRight = _mainCamera->ViewportToWorld({1, 1, depth});
  cameraCornerBtmLeft = _mainCamera->ViewportToWorld({0, 0, depth});
  cameraCornerBtmRight = _mainCamera->ViewportToWorld({1, 0, depth});
}

// Picks a random height on the left edge, then steps one whole screen width further out: an edge
// at x = -10 with a width of 20 gives -30. The width is the one measured in Init at cameraZDepth,
// whatever depth is asked for here.
Vec3 SpawnerBase::GetRandomLeft(float depth) {
  UpdateCameraPositions(depth);
  Vec3 point = glm::mix(cameraCornerUpLeft, cameraCornerBtmLeft, Random::Value());
  return point - Vec3(_cameraWidth, 0, 0);
}

Vec3 SpawnerBase::GetRandomRight(float depth) {
  UpdateCameraPositions(depth);
  Vec3 point = glm::mix(cameraCornerUpRight, cameraCornerBtmRight, Random::Value());
  return point + Vec3(_cameraWidth, 0, 0);
}

void Spawner::OnFirstFrame() {
  SpawnerBase::OnFirstFrame();
  Init();
  StartRoutine(SpawnRoutine());
}

void Spawner::Init() {
  SpawnerBase::Init();
  // Shuffled once: after that the queue gives objects out in the order they came back.
  Random::Shuffle(_templates);
  for (const SpawnItem& item : _templates) {
    if (!item.item) continue;
    Ref<SceneObject> copy = Instantiate(item.item, Placement{_spawnContainer});
    Ref<SpawnedObject> spawned = copy->AddComponent<SpawnedObject>();
    _objectsToSpawn.push_back(spawned);
    copy->SetActive(false);
    spawned->Init(_camera, item, _awayDistance, _playerTag);
    // A new object counts as away until its first Reset. The events are connected only afterwards,
    // so this Reset is not heard by the spawner.
    spawned->Reset();
    spawned->OnCollide.Add(this, &Spawner::OnCollide);
    spawned->OnAway.Add(this, &Spawner::OnAway);
    _readyToSpawn.push_back(spawned);
  }
}

// Besides the height band, the camera must have moved a full screen width since the last noted
// spot: with a width of 20 and a spot at x = 0, x = 15 is refused and x = 20 passes. Nothing is
// placed while the plane is on autopilot.
bool Spawner::CanSpawn() const {
  if (!_camera || !_plane) return false;
  Vec3 camera = _camera->Position();
  if (camera.y < cameraYMin || camera.y > cameraYMax) return false;
  if (glm::distance(camera, lastCameraSpawnPosition) < _cameraWidth) return false;
  return _plane->Mode() != PlaneMode::Autopilot;
}

Vec3 Spawner::GetRandomPosition() const {
  if (!_plane) return Vec3(0);
  Vec3 position = _plane->Object().Position() + _plane->Direction() * _cameraWidth;
  // The height is capped only from above; CanSpawn has checked the camera's height, not this
  // point's.
  position.y = std::min(position.y, cameraYMax);
  return position;
}

Quat Spawner::GetPlaneRotation() const {
  return _plane ? _plane->Object().Rotation() : Quat(1, 0, 0, 0);
}

bool Spawner::IsIntersecting(Vec3 position) const {
  for (const Ref<SpawnedObjectBase>& spawned : _spawnedObjects) {
    if (spawned && glm::distance(spawned->Object().Position(), position) < _minSpawnRadius)
      return true;
  }
  return false;
}

// The outer loop waits a frame at a time until spawning is possible. The inner one places objects
// until the queue runs dry, a condition fails or the spot is taken, then falls back to the outer
// loop.
Task<> Spawner::SpawnRoutine() {
  while (true) {
    if (!isSpawningAllowed || !CanSpawn()) {
      co_await NextFrame();
      continue;
    }
    while (true) {
      if (_readyToSpawn.empty() || !isSpawningAllowed || !CanSpawn()) {
        co_await EndOfFrame();
        break;
      }
      Ref<SpawnedObjectBase> next = _readyToSpawn.front();
      Vec3 position = GetRandomPosition();
      float sense = GetPlaneDirection().x >= 0 ? 1.0f : -1.0f;
      position.x += sense * AheadOffset;
      // A long object is pushed on in the direction of flight: with pastOffset 7 and the plane
      // flying left, x drops by 7 more.
      if (next && next->GetSpawnItem().isLongObject)
        position.x += sense * next->GetSpawnItem().pastOffset;
      if (next) next->Object().SetPosition(position);
      // Tested before the object leaves the queue, so a taken spot costs nothing: the same object
      // is tried again later, from wherever the plane is then.
      if (IsIntersecting(position)) {
        co_await EndOfFrame();
        break;
      }
      _readyToSpawn.pop_front();
      // A destroyed object has been dropped from the queue by now and is passed over.
      if (!next) continue;
      next->Reset();
      bool turbo = next->GetSpawnItem().type == SpawnItemType::ACCELERATION;
      // An acceleration item is turned as the plane is; the others stand upright.
      next->Spawn(position, turbo ? GetPlaneRotation() : Quat(1, 0, 0, 0), GetPlaneDirection());
      std::erase_if(_spawnedObjects, [](const Ref<SpawnedObjectBase>& o) { return !o; });
      _spawnedObjects.push_back(next);
      co_await Seconds(spawnInterval);
      // Noted after the wait, so the flight during the interval does not count: if the camera goes
      // from x = 0 to 5 meanwhile, a width of 20 puts the next spawn at 25 or beyond.
      if (_camera) lastCameraSpawnPosition = _camera->Position();
    }
  }
}

// Reset comes first, so the object enters the queue with its hits, parts and return routine
// cleared.
void Spawner::Recycle(Ref<SpawnedObjectBase> object) {
  if (!object) return;
  object->Reset();
  object->Object().SetActive(false);
  _readyToSpawn.push_back(object);
  std::erase(_spawnedObjects, object);
}

Task<> Spawner::RecycleRoutine(Ref<SpawnedObjectBase> object, float delay) {
  co_await Seconds(delay);
  // The object may have gone during the delay, and Recycle tests for that.
  Recycle(object);
}

// Hits are counted inside SetAnimationTrigger, not here. A physics object needs nothing, because
// its parts report their own knocks.
void Spawner::OnCollide(Ref<SpawnedObjectBase> object) {
  if (!object) return;
  switch (object->GetSpawnItem().type) {
    case SpawnItemType::SINGLE_HIT:
    case SpawnItemType::MULTIPLE_HIT:
      object->SetAnimationTrigger();
      break;
    case SpawnItemType::ACCELERATION:
      StartRoutine(Accelerate(_plane, _accelerationValue, _accelerattionTime));
      break;
    case SpawnItemType::PHYSICS:
      break;
  }
}

void DriftingObject::Init(Ref<SceneObject> camera, float awayDistance) {
  _isAway = false;
  _cameraGo = camera;
  _awayDistance = awayDistance;
}

// Clearing _isAway arms the away report again for this new flight.
void DriftingObject::Spawn(Vec3 position, Vec3 direction, float speed) {
  _isAway = false;
  _speed = speed;
  _direction = direction;
  Object().SetPosition(position);
  _isMoveAllowed = true;
}

void DriftingObject::OnFrame() {
  if (!_isMoveAllowed) return;
  // Unlike SpawnedObject, this uses the whole direction, turned by the object's rotation.
  Object().SetPosition(Object().Position() +
                       Object().Rotation() * (_direction * Time::Delta() * _speed));
}

float DriftingObject::DistanceToCamera() const {
  return glm::distance(Object().Position(), _cameraGo->Position());
}

void DriftingObject::OnLateFrame() {
  // The camera test has to precede DistanceToCamera, which uses the camera without checking it.
  if (_isAway || !_cameraGo || DistanceToCamera() < _awayDistance) return;
  _isAway = true;
  // Both flags are settled before the callback, so a handler that spawned the object again at once
  // would not have its new state overwritten.
  _isMoveAllowed = false;
  if (OnAway) OnAway(this);
  BecameAway();
}

// Depth is left out: an object 3 across and 4 up from the camera is 5 away, however deep it lies.
float SideSpawnedObject::DistanceToCamera() const {
  return glm::distance(Vec2(Object().Position()), Vec2(_cameraGo->Position()));
}

void CloudSpawner::OnFirstFrame() {
  SpawnerBase::OnFirstFrame();
  Init();
  StartRoutine(SpawnRoutine());
}

void CloudSpawner::Init() {
  SpawnerBase::Init();
  for (const Ref<CloudSpawnedObject>& cloud : _clouds) {
    if (!cloud) continue;
    cloud->Object().SetActive(false);
    cloud->Init(_camera, _awayDistance);
    cloud->OnAway = {this, &CloudSpawner::OnAway};
    _readyToSpawn.push_back(cloud);
  }
  isSpawningAllowed = true;
}

Task<> CloudSpawner::SpawnRoutine() {
  while (true) {
    // Entry 0 of zPosition is the front layer and the back ones are drawn from entry 2 on, so
    // fewer than three entries leave nothing to draw.
    if (_readyToSpawn.empty() || zPosition.size() < 3) {
      co_await NextFrame();
      continue;
    }
    Ref<CloudSpawnedObject> cloud = _readyToSpawn.front();
    _readyToSpawn.pop_front();
    if (!cloud) continue;
    int drawn = Random::Range(2, static_cast<int>(zPosition.size()));
    // A front cloud sets the counter to 0 and the count below makes it 1, so with a threshold of 3
    // every third cloud is a front one once the cycle runs.
    bool front = _frontCloudCounter == _frontCloudThresholdCount;
    int layer = front ? 0 : drawn;
    if (front) _frontCloudCounter = 0;
    // A list shorter than zPosition repeats its last entry; it needs at least one.
    auto at = [](const auto& list, int i) { return list.at(std::min<size_t>(i, list.size() - 1)); };
    float depth = zPosition[layer];
    Vec3 position = GetSpawnPosition(!front, depth);
    if (Ref<engine::Renderer> renderer = cloud->Renderer()) {
      SortedObject sorting = at(sortingOrders, layer);
      renderer->SetSortingLayer(sorting.sortingLayerName);
      renderer->SetOrder(sorting.sortingOrder);
      // The colour follows the drawn back layer even for a front cloud, while the opacity follows
      // the layer really used.
      Color color = at(cloudColors, drawn);
      color.a = at(transparencies, layer);
      if (auto sprite = renderer.As<SpriteRenderer>())
        sprite->SetColor(color);
      else
        renderer->OwnMaterial().SetMainColor(color);
    }
    float scale = at(scales, layer);
    cloud->Object().SetLocalScale({scale, scale, 1});
    cloud->Spawn(position, {-1, 0, 0}, Random::Range(_minCloudSpeed, _maxCloudSpeed));
    // Switched on only once it is placed and coloured, so it does not show at its old spot.
    cloud->Object().SetActive(true);
    ++_frontCloudCounter;
    co_await Seconds(spawnInterval);
    // Gives up a frame even if the interval is 0.
    co_await NextFrame();
  }
}

Vec3 CloudSpawner::GetSpawnPosition(bool back, float depth) {
  // New clouds come in on the side the plane is flying towards.
  return PlaneFliesLeft() ? GetPositionLeft(back, depth) : GetPositionRight(back, depth);
}

// Back clouds take any height in the band, front ones stay near the plane. With the plane at 50,
// offsets of -5 and 5 and a band of 0 to 48, the draw from 45 to 55 is cut to at most 48. The max
// keeps the clamp's upper bound from falling below its lower one, which std::clamp does not allow.
float CloudSpawner::CloudY(bool back) const {
  if (back || !_plane) return Random::Range(cameraYMin, cameraYMax);
  float y = _plane->Object().Position().y;
  return std::clamp(Random::Range(y + _frontCloudMinYOffset, y + _frontCloudMaxYOffset), cameraYMin,
                    std::max(cameraYMin, cameraYMax));
}

Vec3 CloudSpawner::GetPositionLeft(bool back, float depth) {
  // Only x is taken from the random edge point; its height is replaced by CloudY.
  return {GetRandomLeft(depth).x, CloudY(back), depth};
}

Vec3 CloudSpawner::GetPositionRight(bool back, float depth) {
  return {GetRandomRight(depth).x, CloudY(back), depth};
}

void CloudSpawner::OnAway(Ref<DriftingObject> cloud) {
  if (!cloud) return;
  cloud->Object().SetActive(false);
  _readyToSpawn.push_back(cloud.As<CloudSpawnedObject>());
}

void SideSpawner::OnFirstFrame() {
  SpawnerBase::OnFirstFrame();
  Init();
  StartRoutine(SpawnRoutine());
}

void SideSpawner::Init() {
  SpawnerBase::Init();
  for (const Ref<SceneObject>& original : _templates) {
    if (!original) continue;
    Ref<SceneObject> copy = Instantiate(original, Placement{_spawnContainer});
    copy->SetActive(false);
    // A template that already has the component keeps its own; otherwise one is added.
    Ref<SideSpawnedObject> side = copy->GetOrAddComponent<SideSpawnedObject>();
    side->Init(_camera, _awayDistance);
    side->OnAway = {this, &SideSpawner::OnAway};
    _readyToSpawn.push_back(side);
  }
  isSpawningAllowed = true;
}

bool SideSpawner::IsSpawningAllowed() const {
  if (!_camera) return false;
  float y = _camera->Position().y;
  // Both ends are excluded here, while Spawner::CanSpawn includes them.
  return cameraYMin < y && y < cameraYMax;
}

bool SideSpawner::IsIntersecting(Vec3 position) const {
  for (const Ref<SideSpawnedObject>& side : _spawnedObjects) {
    if (side && glm::distance(side->Object().Position(), position) < _minSpawnRadius) return true;
  }
  return false;
}

Task<> SideSpawner::SpawnRoutine() {
  while (true) {
    if (_readyToSpawn.empty() || !IsSpawningAllowed()) {
      co_await NextFrame();
      continue;
    }
    // This depth serves only to find the screen edge; the object itself is placed at
    // _spawnZPosition.
    float depth = cameraZDepth + _depthOffset;
    Vec3 point = PlaneFliesLeft() ? GetRandomLeft(depth) : GetRandomRight(depth);
    if (_shouldLimitYSpawnPosition)
      point.y =
          std::clamp(point.y, _minYSpawnPosition, std::max(_minYSpawnPosition, _maxYSpawnPosition));
    // The object is still in the queue, so the next frame tries it again at a newly drawn point.
    if (IsIntersecting(point)) {
      co_await NextFrame();
      continue;
    }
    Ref<SideSpawnedObject> side = _readyToSpawn.front();
    _readyToSpawn.pop_front();
    if (!side) continue;
    float speed = _onBackground
                      ? Random::Range(_backgroundObjectMinSpeed, _backgroundObjectMaxSpeed)
                      : Random::Range(ForegroundMinSpeed, ForegroundMaxSpeed);
    // The drift follows rightDirection alone, whichever way the plane flies.
    side->Spawn({point.x, point.y, _spawnZPosition}, {rightDirection ? 1.0f : -1.0f, 0, 0}, speed);
    side->Object().SetActive(true);
    _spawnedObjects.push_back(side);
    co_await Seconds(spawnInterval);
    co_await NextFrame();
  }
}

void SideSpawner::OnAway(Ref<DriftingObject> object) {
  if (!object) return;
  object->Object().SetActive(false);
  Ref<SideSpawnedObject> side = object.As<SideSpawnedObject>();
  _readyToSpawn.push_back(side);
  // Taken off the list so that its last position no longer blocks new spawns.
  std::erase(_spawnedObjects, side);
}

void Spawn::OnCreate() {
  int rows = 0, cols = 0;
  GetRowsAndCols(rows, cols);
  RowsAndColsLoop(rows, cols, true);
  for (int i = 0; i < static_cast<int>(_sectorPositions.size()); ++i) InstatiateProcess(i);
}

// Only whole sectors count: a square 10 wide with sectors of 3 gets 3 columns and leaves 1 empty.
// A sector size of 0 gives no grid.
void Spawn::GetRowsAndCols(int& rows, int& cols) const {
  float size = std::abs(_sectorSize);
  rows = size > 0 ? static_cast<int>(std::floor(_spawnSquare.y / size)) : 0;
  cols = size > 0 ? static_cast<int>(std::floor(_spawnSquare.x / size)) : 0;
}

void Spawn::RowsAndColsLoop(int rows, int cols, bool storeData) {
  if (!storeData) return;
  _sectorPositions.clear();
  Vec3 origin = Object().LocalPosition();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Stores sector centres, counted from the object's local position: from 0 with sectors of 3,
      // they are 1.5, 4.5 and 7.5.
      _sectorPositions.push_back({origin.x + c * _sectorSize + _sectorSize / 2,
                                  origin.y + r * _sectorSize + _sectorSize / 2});
    }
  }
}

void Spawn::InstatiateProcess(int i) {
  if (_objects.empty() || i < 0 || i >= static_cast<int>(_sectorPositions.size())) return;
  // Random generation leaves about half of the sectors empty.
  if (_generateRandomly && Random::Value() <= 0.5f) return;
  Ref<SceneObject> original = _objects[Random::Range(0, static_cast<int>(_objects.size()))];
  if (!original) return;
  float v = Random::Value();
  Vec2 offset{Random::Range(0.0f, _positionOffset), Random::Range(0.0f, _positionOffset)};
  // Both parts of the offset are added or both subtracted, so an object shifts up and right or
  // down and left of its centre, never across.
  Vec2 at = _sectorPositions[i] + (v < 0.5f ? offset : -offset);
  Instantiate(original, Placement{.position = Vec3(at, 0), .rotation = Quat(1, 0, 0, 0)});
}

}  // namespace Planes::Environment::Spawning
