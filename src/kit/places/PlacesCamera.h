// The one camera of a game that swaps its places: after each switch it stands at its fixed pose,
// at the x the hub was left at when the place is the hub. The game's camera derives from it,
// knows which place is the hub, and keeps its own name.
#pragma once

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace VezodOdod::CoreFramework::inline PlacesModule {

class PlacesCameraCore : public Component {
 public:
  static constexpr float Depth = -10;

 protected:
  // The scene's main camera, found once.
  Ref<Camera> SceneCamera() {
    if (!_camera) _camera = Camera::Main();
    return _camera;
  }
  // Upright at that x, looking along z from `Depth`.
  void StandAt(float x) {
    SceneObject& pose = SceneCamera()->Object();
    pose.SetPosition({x, 0, Depth});
    pose.SetRotation(Quat(1, 0, 0, 0));
    pose.SetLocalScale(Vec3(1));
  }

  Ref<Camera> _camera;

  ENGINE_COMPONENT(PlacesCameraCore, Component, Fields(_camera));
};

}  // namespace VezodOdod::CoreFramework::inline PlacesModule
