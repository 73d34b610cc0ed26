// The camera of the flight. A virtual camera follows the plane; this drives it: the view widens
// with the plane's speed, leads the way it flies while the child steers or boosts, lags in short
// pulses when the plane speeds up, zooms for the mini-games and the landing, and tells how high
// the camera is for the sky and the stars.
#pragma once

#include <limits>

#include "engine/Engine.h"
#include "engine/render/view/VirtualCamera.h"
#include "engine/tween/Tweens.h"

namespace Planes {

class PlaneBehaviour;

class PlaneCamera : public Component {
 public:
  static inline Ref<PlaneCamera> instance;

  Ref<SceneObject> Target() const { return _target; }
  // The object the view is given to: the virtual camera follows it from now on, and where it
  // stands is recorded. The same target again changes nothing.
  void SetTargetObject(Ref<SceneObject> target);
  // Gives the view back to the loaded plane.
  void FollowPlane();
  // The object that the virtual camera follows.
  void SetTarget(Ref<SceneObject> target);
  void SetPosition(Vec3 position) { Object().SetPosition(position); }
  // Tweens the lens to `fov` degrees.
  void Zoom(float fov, float duration);
  // The landing's end: the per-frame steps stop, the view follows `target` and zooms, and the
  // bounds come down.
  void FinishTransition(Ref<SceneObject> target, float zoom, float duration);
  // A damping pulse: both dampings rise over `forwardDuration` and fall back to 0 over
  // `backDuration`.
  void PlayForward(float xDamping, float yDamping, float forwardDuration, float backDuration);
  void PlayBackward(float duration);
  void ResetVirtualCamera();
  // The lead before the plane goes at once, so that the view is centred on its target: a
  // mini-game frames what it shows itself.
  void ClearOffset();
  // The speed no longer widens the view: it eases to its widest and stays there.
  void SetMaxFieldOfView();
  // The camera's height between its bounds, 0 to 1.
  float RatioY() const;
  // The same up to a height of 70.
  float RatioYBackground() const;
  // Its own follow of `Target`, for a scene without a virtual camera.
  void UpdatePositions();

  float NewFieldOfView() const { return newFieldOfView; }
  Vec2 NewOffset() const { return _newOffset; }
  Vec3 TargetPrevPosition() const { return mTargetPrevPosition; }
  Ref<VirtualCamera> Virtual() const { return _virtualCamera; }

  // Cleared while a mini-game holds the view and after the landing's end.
  bool CanUpdate = true;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnLateFrame() override;
  void SetDampings(float x, float y);
  float XDamping() const;
  float YDamping() const;

  static constexpr float Lowest = std::numeric_limits<float>::lowest();
  static constexpr float Highest = std::numeric_limits<float>::max();
  static constexpr float BackgroundTop = 70;
  static constexpr float FinishBoundsY = -1.8f;

  Ref<SceneObject> _target;
  bool mFollowToTarget = false;
  float mDamping = 3;
  float mMinDistance = 0.1f;
  Vec3 mMinPosition{Lowest};
  Vec3 mMaxPosition{Highest};
  Vec3 mTargetPrevPosition{0};
  Ref<Camera> mCamera;
  Ref<PlaneBehaviour> _planeBehaviour;
  Tween _zoomTween;
  float _normalView = 0;
  float _maxFieldOfView = 67;
  float _fieldOfViewChangeSpeed = 2;
  bool _canUpdateFieldOfView = true;
  float newFieldOfView = 0;
  float _offsetChangeSpeed = 1;
  // Per unit of horizontal direction; times the screen's aspect from the first frame on.
  float _xOffset = 1;
  Vec2 _newOffset{0};
  Tween _cameraSequence;
  Ref<VirtualCamera> _virtualCamera;
  Ref<SceneObject> _cameraBounds;
  Tween _boundsTween;

  ENGINE_COMPONENT(PlaneCamera, Component,
                   Fields((_target, "mTarget"), mFollowToTarget, (mDamping, AtLeast(0)),
                          (mMinDistance, AtLeast(0)), mMinPosition, mMaxPosition,
                          (_maxFieldOfView, Between(1, 179)), (_fieldOfViewChangeSpeed, AtLeast(0)),
                          (_offsetChangeSpeed, AtLeast(0)), _xOffset, _virtualCamera,
                          _cameraBounds),
                   Operations(SetTargetObject, FollowPlane, SetTarget, SetPosition,
                              ResetVirtualCamera, ClearOffset, SetMaxFieldOfView, UpdatePositions));
};

// A child of the plane that turns its mode changes into damping pulses of the camera.
class PlaneCameraOperator : public Component {
 public:
  enum class Mode { None, Forward, Back };

  void PlayForward();
  void PlayTurbo();
  void PlayBackward();
  void SetModeNone() { _mode = Mode::None; }
  Mode CurrentMode() const { return _mode; }

 private:
  void OnCreate() override { _homePosition = Object().LocalPosition(); }

  Mode _mode = Mode::None;
  Vec3 _homePosition{0};

  ENGINE_COMPONENT(PlaneCameraOperator, Component,
                   Operations(PlayForward, PlayTurbo, PlayBackward, SetModeNone));
};

// Keeps a background object under the camera's x.
class FollowCamera : public Component {
 private:
  void OnLateFrame() override;

  Ref<SceneObject> CameraTransform;

  ENGINE_COMPONENT(FollowCamera, Component, Fields(CameraTransform));
};

}  // namespace Planes
