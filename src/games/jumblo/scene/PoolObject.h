#pragma once

#include <deque>
#include <map>

#include "engine/Engine.h"

namespace Jumblo {

// Copies of short effects, made once and shown in turn. An effect hides or stops itself.
class PoolObject : public Component {
 public:
  struct Pool {
    std::string tag;
    Ref<SceneObject> poolObject;
    int sizeCount = 1;

    ENGINE_RECORD(Pool, Fields(tag, poolObject, (sizeCount, AtLeast(0))));
  };

  static inline Ref<PoolObject> instance;

  // Starts the oldest copy over, even if it is still playing. Throws for a tag that no pool has.
  void SpawnObject(const std::string& tag, Vec3 position);

 private:
  void OnCreate() override;

  std::vector<Pool> pools;
  std::map<std::string, std::deque<Ref<SceneObject>>> poolDictionary;

  ENGINE_COMPONENT(PoolObject, Component, Fields(pools));
};

}  // namespace Jumblo
