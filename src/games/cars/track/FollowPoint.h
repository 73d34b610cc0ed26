// The place beside the car where one companion at a time rides along. On its first frame it joins
// the kept car where it stands; it leaves the car again with the race's scene.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace Cars {

class FollowPoint : public Component {
 public:
  static inline Ref<FollowPoint> Instance;

  // Where the companion goes.
  Ref<SceneObject> followPoint;
  // A companion uses it.
  bool isTaken = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void LeaveWithScene(const std::string& scene);

  std::string _scene;
  bool _listening = false;

  ENGINE_COMPONENT(FollowPoint, Component, Fields(followPoint));
};

}  // namespace Cars
