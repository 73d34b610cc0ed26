// Objects laid out in a scene beforehand and handed out one by one, the first first: each waits
// parked under the pool, hidden, its body held still until it is handed out.
#pragma once

#include <deque>
#include <vector>

#include "engine/Engine.h"

namespace Vehicles {

class ObjectsPool : public Component {
 public:
  // Parks the objects again, in order. One without a body stops the set-up there, with a warning.
  void InitPool();
  // The next one, out from under the pool and shown; none when all are out.
  Ref<SceneObject> Pop();
  void ResetPool() { InitPool(); }
  int objectsCount() const { return static_cast<int>(_queue.size()); }

  std::vector<Ref<SceneObject>> poolObjects;

 protected:
  // Holds a parked object still; false stops the set-up there.
  virtual bool Park(SceneObject& each);
  // Readies one just handed out, shown and free of the pool.
  virtual void Unpark(SceneObject&) {}

 private:
  void OnCreate() override { InitPool(); }

  std::deque<Ref<SceneObject>> _queue;

  ENGINE_COMPONENT(ObjectsPool, Component, Fields(poolObjects),
                   Operations(InitPool, Pop, ResetPool));
};

}  // namespace Vehicles
