// The spawners that fill the sky around the camera while the plane flies: `Spawner` places objects
// to bump into, speed through or knock apart one view width ahead of the plane; `CloudSpawner` lets
// clouds of several depths drift past; `SideSpawner` sends side objects across the view; `Spawn`
// scatters decorations once over a rectangle. Each makes its whole pool when it starts, and then
// only moves and recycles what falls too far behind the camera.
//
// The spawners share one spawning-allowed flag. Each one's start clears it, and every kind but the
// object spawner sets it again at the end of its start; so the object spawner spawns only once
// another spawner has started after it.
#pragma once

#include <deque>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sorting.h"
#include "engine/render/view/Camera.h"
#include "games/planes/spawning/SpawnedObject.h"
#include "games/planes/vehicles/PlaneBehaviour.h"

namespace Planes::Environment::Spawning {

// Gives the plane turbo speed `value` for `seconds`, then autopilot; a plane in turbo already is
// left as it is.
Task<> Accelerate(Ref<PlaneBehaviour> plane, float value, float seconds);

// The camera view's corners at a depth, and random points just beyond its left or right edge.
class SpawnerBase : public Component {
 public:
  static inline bool isSpawningAllowed = false;

  virtual void Init();
  void UpdateCameraPositions(float depth);
  Vec3 GetRandomLeft(float depth);
  Vec3 GetRandomRight(float depth);
  float CameraWidth() const { return _cameraWidth; }

 protected:
  // Takes the loaded plane; derived spawners run it first.
  void OnFirstFrame() override;
  // Left of the view when the plane flies left, else right.
  bool PlaneFliesLeft() const { return _plane && _plane->Direction().x < 0; }

  Ref<SceneObject> _camera;
  Ref<SceneObject> _spawnContainer;
  float _awayDistance = 0;
  float spawnInterval = 5;
  float cameraYMin = 0, cameraYMax = 0;
  float cameraZDepth = 0;
  Ref<Camera> _mainCamera;
  Ref<PlaneBehaviour> _plane;
  Vec3 cameraCornerUpLeft{0}, cameraCornerUpRight{0}, cameraCornerBtmLeft{0},
      cameraCornerBtmRight{0};
  float _cameraHeight = 0, _cameraWidth = 0;

  ENGINE_COMPONENT(SpawnerBase, Component,
                   Fields(_camera, _spawnContainer, (_awayDistance, AtLeast(0)),
                          (spawnInterval, AtLeast(0)), cameraYMin, cameraYMax, cameraZDepth));
};

class Spawner : public SpawnerBase {
 public:
  static bool IsSpawningAllowed() { return isSpawningAllowed; }
  static void SetIsSpawningAllowed(bool allowed) { isSpawningAllowed = allowed; }
  // Objects now in flight, of every object spawner; they outlive the scene, and entries whose
  // objects are gone are skipped.
  static inline std::vector<Ref<SpawnedObjectBase>> _spawnedObjects;
  // Where the camera stood after the last spawn.
  static inline Vec3 lastCameraSpawnPosition{0};

  void Init() override;
  bool CanSpawn() const;
  Vec3 GetRandomPosition() const;
  Quat GetPlaneRotation() const;
  Vec3 GetPlaneDirection() const { return _plane ? _plane->Direction() : Vec3(0); }
  bool IsIntersecting(Vec3 position) const;
  bool CanAccelerate() const { return _plane && _plane->Mode() != PlaneMode::Turbo; }
  void Recycle(Ref<SpawnedObjectBase> object);
  Task<> RecycleRoutine(Ref<SpawnedObjectBase> object, float delay);
  void OnCollide(Ref<SpawnedObjectBase> object);
  void OnAway(Ref<SpawnedObjectBase> object) { Recycle(object); }

  const std::vector<Ref<SpawnedObjectBase>>& Pool() const { return _objectsToSpawn; }
  int ReadyCount() const { return static_cast<int>(_readyToSpawn.size()); }

 private:
  // How much further than a view width ahead objects go.
  static constexpr float AheadOffset = 10;

  void OnFirstFrame() override;
  Task<> SpawnRoutine();

  float _minSpawnRadius = 0;
  std::string _playerTag = "Player";
  float _accelerationValue = 0;
  float _accelerattionTime = 0;
  std::vector<SpawnItem> _templates;
  std::vector<Ref<SpawnedObjectBase>> _objectsToSpawn;
  std::deque<Ref<SpawnedObjectBase>> _readyToSpawn;

  ENGINE_COMPONENT(Spawner, SpawnerBase,
                   Fields((_minSpawnRadius, AtLeast(0)), _playerTag, _accelerationValue,
                          (_accelerattionTime, AtLeast(0)), _templates));
};

struct SortedObject {
  SortingLayer sortingLayerName = SortingLayer::Default;
  int sortingOrder = 0;

  ENGINE_RECORD(SortedObject, Fields(sortingLayerName, sortingOrder));
};

// A pool object that drifts by itself once spawned, and says when it is far enough from the
// camera.
class DriftingObject : public Component {
 public:
  void Init(Ref<SceneObject> camera, float awayDistance);
  void Spawn(Vec3 position, Vec3 direction, float speed);
  void AllowMove(bool allow) { _isMoveAllowed = allow; }
  bool IsAway() const { return _isAway; }

  Callback<Ref<DriftingObject>> OnAway;

 protected:
  // In all three axes.
  virtual float DistanceToCamera() const;
  virtual void BecameAway() {}

  Ref<SceneObject> _cameraGo;

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  bool _isAway = true;
  float _awayDistance = 0;
  float _speed = 5;
  Vec3 _direction{0};
  bool _isMoveAllowed = false;

  ENGINE_COMPONENT(DriftingObject, Component, Operations(AllowMove));
};

class CloudSpawnedObject : public DriftingObject {
 public:
  Ref<engine::Renderer> Renderer() const { return meshRenderer; }

 private:
  void OnCreate() override { meshRenderer = GetComponent<engine::Renderer>(); }

  Ref<engine::Renderer> meshRenderer;

  ENGINE_COMPONENT(CloudSpawnedObject, DriftingObject);
};

// Clouds at the depths of their layers. Layer 0 is the front, layers 2 and up the back; layer 1
// is never drawn. Every `_frontCloudThresholdCount`-th cloud after as many back ones is a front
// one, near the plane's height.
class CloudSpawner : public SpawnerBase {
 public:
  void Init() override;
  Vec3 GetSpawnPosition(bool back, float depth);
  Vec3 GetPositionLeft(bool back, float depth);
  Vec3 GetPositionRight(bool back, float depth);
  void OnAway(Ref<DriftingObject> cloud);

 private:
  void OnFirstFrame() override;
  Task<> SpawnRoutine();
  float CloudY(bool back) const;

  std::vector<SortedObject> sortingOrders;
  std::vector<float> scales;
  std::vector<float> zPosition;
  std::vector<float> transparencies;
  std::vector<Color> cloudColors;
  std::vector<Ref<CloudSpawnedObject>> _clouds;
  float _minCloudSpeed = 0, _maxCloudSpeed = 0;
  float _frontCloudMinYOffset = 0, _frontCloudMaxYOffset = 0;
  int _frontCloudThresholdCount = 0;
  std::deque<Ref<CloudSpawnedObject>> _readyToSpawn;
  int _frontCloudCounter = 0;

  ENGINE_COMPONENT(CloudSpawner, SpawnerBase,
                   Fields(sortingOrders, scales, zPosition, transparencies, cloudColors, _clouds,
                          _minCloudSpeed, _maxCloudSpeed, _frontCloudMinYOffset,
                          _frontCloudMaxYOffset, (_frontCloudThresholdCount, AtLeast(0))));
};

// A side object: as a cloud, but away by its distance in x and y only, and then it raises its
// scene event too.
class SideSpawnedObject : public DriftingObject {
 private:
  float DistanceToCamera() const override;
  void BecameAway() override { _onAway(); }

  Event<> _onAway;

  ENGINE_COMPONENT(SideSpawnedObject, DriftingObject, Fields(_onAway));
};

class SideSpawner : public SpawnerBase {
 public:
  void Init() override;
  // Its own rule: the camera strictly within its height band.
  bool IsSpawningAllowed() const;
  bool IsIntersecting(Vec3 position) const;
  void OnAway(Ref<DriftingObject> object);

 private:
  // The speeds of objects that are not on the background.
  static constexpr float ForegroundMinSpeed = 3, ForegroundMaxSpeed = 6;

  void OnFirstFrame() override;
  Task<> SpawnRoutine();

  bool _onBackground = false;
  float _minSpawnRadius = 0;
  bool rightDirection = true;
  float _spawnZPosition = 0;
  float _depthOffset = 0;
  bool _shouldLimitYSpawnPosition = false;
  float _minYSpawnPosition = 0, _maxYSpawnPosition = 0;
  std::vector<Ref<SceneObject>> _templates;
  float _backgroundObjectMinSpeed = 0, _backgroundObjectMaxSpeed = 0;
  std::deque<Ref<SideSpawnedObject>> _readyToSpawn;
  std::vector<Ref<SideSpawnedObject>> _spawnedObjects;

  ENGINE_COMPONENT(SideSpawner, SpawnerBase,
                   Fields(_onBackground, (_minSpawnRadius, AtLeast(0)), rightDirection,
                          _spawnZPosition, _depthOffset, _shouldLimitYSpawnPosition,
                          _minYSpawnPosition, _maxYSpawnPosition, _templates,
                          _backgroundObjectMinSpeed, _backgroundObjectMaxSpeed));
};

// Scatters its decorations once over a rectangle of square sectors, one in each, or in about half
// of them when random.
class Spawn : public Component {
 public:
  void GetRowsAndCols(int& rows, int& cols) const;
  void RowsAndColsLoop(int rows, int cols, bool storeData);
  void InstatiateProcess(int i);
  float sectorSquare() const { return _sectorSize * _sectorSize; }
  const std::vector<Vec2>& SectorPositions() const { return _sectorPositions; }

 private:
  void OnCreate() override;

  Vec2 _spawnSquare{0};
  float _sectorSize = 1;
  std::vector<Ref<SceneObject>> _objects;
  bool _generateRandomly = false;
  float _positionOffset = 0;
  std::vector<Vec2> _sectorPositions;

  ENGINE_COMPONENT(Spawn, Component,
                   Fields(_spawnSquare, _sectorSize, _objects, _generateRandomly,
                          (_positionOffset, AtLeast(0))));
};

}  // namespace Planes::Environment::Spawning
