// The game's camera, which remembers where it looked on `Menu` and looks there again on the way
// back from `Dressing`.
#pragma once

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace Dressing {

class MainCamera : public Component {
 public:
  static inline Ref<MainCamera> Instance;

  Ref<Camera> camera();
  void SaveCameraMenuPosition();
  void ResetCamera();
  float LastMenuPositionX() const { return _lastMenuPositionX; }

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;

  float _initialPositionX = 0, _lastMenuPositionX = 0;
  Ref<Camera> _camera;

  ENGINE_COMPONENT(MainCamera, Component, Fields(_camera),
                   Operations(SaveCameraMenuPosition, ResetCamera));
};

}  // namespace Dressing
