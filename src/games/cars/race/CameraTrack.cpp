/*
 * Each frame turns the car's state into settings of the virtual camera: whom it follows, how wide
 * its soft zone is and how far back it stands. The follow target, the border and the depth are set
 * anew every frame, while a drag acts only when it begins or ends. Without a car the frame stops
 * early.
 */
#include "games/cars/race/CameraTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/props/LoopScript.h"

namespace Cars {

void CameraTrack::OnFirstFrame() {
  if (!_carWheel) {
    _carWheel = CarWheel::instance;
    if (_carWheel) {
      _carWheel->cameraTrack = &Object();
      Vec3 car = _carWheel->Object().Position();
      Object().SetPosition({car.x, car.y, Object().Position().z});
    }
  }
  if (!_virtualCamera) return;
  FollowCar();
  // The end of a drag gives this width back, so it has to be read while the zone is still
  // untouched.
  _initialDeadZone = _virtualCamera->Framing().softZone.x;
  _cameraOffsetExtension = _virtualCamera->Extension<engine::CameraOffset>();
  _cameraConfiner = _virtualCamera->Extension<engine::CameraConfiner>();
  if (_cameraConfiner) _colliderBorder = _cameraConfiner->bounds;
}

void CameraTrack::OnEnable() {
  if (_virtualCamera) _virtualCamera->SetEnabled(true);
}

void CameraTrack::OnDisable() {
  _deadZoneTween.Kill();
  if (_virtualCamera) _virtualCamera->SetEnabled(false);
}

// A loop that carries the car round holds the camera itself; with no one to follow, the virtual
// camera takes the loop's moves as its own and eases back onto the car from there.
void CameraTrack::FollowCar() {
  if (!_virtualCamera) return;
  Ref<SceneObject> car = _carWheel ? Ref<SceneObject>(&_carWheel->Object()) : Ref<SceneObject>();
  _virtualCamera->SetFollow(LoopScript::AnyInLoop() ? Ref<SceneObject>() : car);
}

void CameraTrack::OnFrame() {
  _cameraPosition = Object().Position();
  if (!_carWheel) return;
  SetCameraClampToCar(_carWheel->isDragging());
  FollowCar();
  if (_colliderBorder) {
    Vec3 at = _colliderBorder->Position();
    _colliderBorder->SetPosition({_cameraPosition.x, at.y, at.z});
  }
  float target = _targetOffset;
  if (!_customZDistance) {
    float speed = _carWheel->rb2d ? std::abs(_carWheel->rb2d->Velocity().x) : 0;
    // With the depths 0 and -5, a speed of 50 aims at -2.5 and 100 or more at -5; going backward
    // counts the same.
    target = _cameraMinDistance +
             (_cameraMaxDistance - _cameraMinDistance) * std::min(speed / FullSpeed, 1.f);
    _targetOffset = target;
  }
  // Closes a share of the gap equal to the frame's seconds: 0.02 s takes 2% of it. The clamp keeps
  // a frame longer than a second from overshooting.
  _offset += (target - _offset) * std::clamp(engine::Time::Delta(), 0.f, 1.f);
  if (_cameraOffsetExtension) _cameraOffsetExtension->offset.z = _offset;
}

void CameraTrack::SetCameraClampToCar(bool value) {
  if (_cameraClampToCar == value) return;
  _cameraClampToCar = value;
  if (value) {
    SetCameraDeadZone(0);
    SetOffsetDistance(DraggedDepth);
  } else {
    SetCameraDeadZone(_initialDeadZone);
    // The stored target stays at the drag's depth until `OnFrame` next works it out from the
    // speed.
    DisableCustomOffset();
  }
}

void CameraTrack::SetCameraDeadZone(float deadZone) {
  // Two tweens at once would both write the width, so the running one ends first.
  _deadZoneTween.Kill();
  if (!_virtualCamera) return;
  Ref<engine::VirtualCamera> camera = _virtualCamera;
  _deadZoneTween = Tweens::Value<float>(camera, camera->Framing().softZone.x, deadZone,
                                        _setDeadZoneDuration, [camera](float width) {
                                          if (camera) camera->Framing().softZone.x = width;
                                        });
}

void CameraTrack::SetOffsetDistance(float distance) {
  _customZDistance = true;
  _targetOffset = distance;
}

}  // namespace Cars
