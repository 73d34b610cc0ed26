// The game's camera, which remembers where it looked on `Menu` and looks there again on the way
// back from `Dressing`.
#pragma once

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"
#include "kit/Kit.h"
#include "kit/places/PlacesCamera.h"

namespace Dressing {

class MainCamera : public kit::PlacesCameraCore {
 public:
  static inline Ref<MainCamera> Instance;

  Ref<Camera> camera() { return SceneCamera(); }
  void SaveCameraMenuPosition();
  void ResetCamera();
  float LastMenuPositionX() const { return _lastMenuPositionX; }

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;

  float _initialPositionX = 0, _lastMenuPositionX = 0;

  ENGINE_COMPONENT(MainCamera, kit::PlacesCameraCore,
                   Operations(SaveCameraMenuPosition, ResetCamera));
};

}  // namespace Dressing
