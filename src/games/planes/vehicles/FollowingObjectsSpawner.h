// Flocks of birds that come from ahead of the plane and fly along with it for a while: one flock
// at a time, only while the camera is within its height band, and at least `spawnInterval` apart.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "games/planes/places/birds/BirdFlock.h"
#include "games/planes/spawning/Spawners.h"

namespace Planes {

using Birds::BirdFlock;

class FollowingObjectsSpawner : public Environment::Spawning::SpawnerBase {
 public:
  static inline Ref<FollowingObjectsSpawner> instance;

  bool IsSpawningAllowed() const;
  void Init() override;
  void OnAway(Ref<BirdFlock> birdflock);
  Vec3 GetRandomPosition();
  const std::vector<Ref<BirdFlock>>& Flocks() const { return _objectsToSpawn; }

  // Set while the companion bot is on its way in.
  bool isSpawnInterrupted = false;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  Task<> SpawnRoutine();

  bool rightDirection = true;
  std::vector<Ref<SceneObject>> _templates;
  std::vector<Ref<BirdFlock>> _objectsToSpawn;

  ENGINE_COMPONENT(FollowingObjectsSpawner, Environment::Spawning::SpawnerBase,
                   Fields(rightDirection, _templates));
};

// Makes a spawned object touchable on its layer, and hands a tap on it to the object.
class EnableQuickTouch : public Component {
 public:
  void UpdateSpawnedObject();

 private:
  void OnCreate() override;

  Ref<SceneObject> _touchableObject;
  // One layer.
  LayerMask _layer{0};
  Ref<Environment::Spawning::SpawnedObject> _spawnedObjectScript;

  ENGINE_COMPONENT(EnableQuickTouch, Component, Fields(_touchableObject, _layer),
                   Operations(UpdateSpawnedObject));
};

}  // namespace Planes

namespace Planes::Animation {

// Sets an animator's bool, or fires its trigger, from a scene event.
class SetBoolTrigger : public Component {
 public:
  void SetBool(bool state);
  // The argument is not used.
  void SetTrigger(bool state);

 private:
  Ref<Animator> _animator;
  std::string _parameter = "Hit";

  ENGINE_COMPONENT(SetBoolTrigger, Component, Fields(_animator, _parameter),
                   Operations(SetBool, SetTrigger));
};

}  // namespace Planes::Animation
