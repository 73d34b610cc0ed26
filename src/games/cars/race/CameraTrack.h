// The race's camera, on the scene's main camera. It has the scene's virtual camera follow the car
// inside a soft zone of the screen, pulls back as the car speeds up, and locks onto the car while
// a finger drags it. The box that keeps the view within the level's heights slides along with the
// camera, so that it never holds the camera back sideways. While a loop carries the car round, the
// loop moves the camera and the virtual camera only keeps its box and depth.
//
// The finish switches it off, and the virtual camera with it, before it flies the camera itself.
#pragma once

#include "engine/Engine.h"

namespace engine {
class CameraConfiner;
class CameraOffset;
class VirtualCamera;
}  // namespace engine

namespace Cars {

class CarWheel;

class CameraTrack : public Component {
 public:
  bool CameraClampToCar() const { return _cameraClampToCar; }
  // On a change only: true narrows the soft zone to 0 and pulls the camera to depth -1, false
  // gives back the soft zone found at start and the depth of the car's speed.
  void SetCameraClampToCar(bool value);
  // Tweens the soft zone's width there in `_setDeadZoneDuration`, from where it stands.
  void SetCameraDeadZone(float deadZone);
  // A depth of the scene's own in place of the one of the car's speed, until `DisableCustomOffset`.
  void SetOffsetDistance(float distance);
  void DisableCustomOffset() { _customZDistance = false; }

  // The depth offset now, and the one it eases toward.
  float Offset() const { return _offset; }
  float TargetOffset() const { return _targetOffset; }

  // The car's speed at which the camera stands farthest back.
  static constexpr float FullSpeed = 100;
  static constexpr float DraggedDepth = -1;

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void FollowCar();

  Ref<engine::VirtualCamera> _virtualCamera;
  float _cameraMinDistance = 0, _cameraMaxDistance = -5;
  float _setDeadZoneDuration = 0.5f;

  bool _cameraClampToCar = false, _customZDistance = false;
  float _initialDeadZone = 0, _offset = 0, _targetOffset = 0;
  Tween _deadZoneTween;
  engine::CameraOffset* _cameraOffsetExtension = nullptr;
  engine::CameraConfiner* _cameraConfiner = nullptr;
  Ref<CarWheel> _carWheel;
  Ref<SceneObject> _colliderBorder;
  Vec3 _cameraPosition{0};

  ENGINE_COMPONENT(CameraTrack, Component,
                   Fields(_virtualCamera, _cameraMinDistance, _cameraMaxDistance,
                          (_setDeadZoneDuration, AtLeast(0))),
                   Operations(SetCameraDeadZone, SetOffsetDistance, DisableCustomOffset));
};

}  // namespace Cars
