#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// A component that derives its object's position from the object's parent.
class IPlacer {
 public:
  // Called before any hook hears of the new parent, and also while the object is inactive.
  virtual void Reparented(Keep keep) = 0;

 protected:
  ~IPlacer() = default;
};

}  // namespace engine
