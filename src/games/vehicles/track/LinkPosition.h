// Scenery and camera that follow a target along a side-scrolling track. A linked object whose
// target is itself linked is moved by that target right after it moves, so a whole tree of linked
// objects follows in one pass a frame.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/curves/Curve.h"
#include "engine/render/view/Camera.h"

namespace Vehicles::Reusable::LinkPos {

// Keeps its object at a fixed offset from the target on the axes that follow.
class LinkPosition : public Component {
 public:
  virtual void UpdatePosition();
  void UpdateSubscribes();

  Ref<SceneObject> target;
  bool x = true, y = true;
  bool CanChangeByX() const { return x; }
  bool CanChangeByY() const { return y; }
  bool IsSubscribed() const { return _subscribed; }
  const std::vector<Ref<LinkPosition>>& Subscribes() const { return subscribes; }

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

  std::vector<Ref<LinkPosition>> subscribes;
  bool _subscribed = false;
  Vec3 _offset;

  ENGINE_COMPONENT(LinkPosition, Component, Fields(target, x, y));
};

// The follow camera, one a scene: it follows its target in x (optionally within limits) and in y
// along a curve between two limits, looks ahead in the sailed vehicle's direction of travel, eases
// into a new target and zooms.
class LinkPositionCamera : public LinkPosition {
 public:
  static inline Ref<LinkPositionCamera> Instance;

  void UpdatePosition() override;

  void SetTarget(Ref<SceneObject> t, bool fade);
  // Follows t and leaves the vehicle whose speed leads the look-ahead as it was.
  void SetTargetHelicopter(Ref<SceneObject> t);
  // Stops following and stands at the position's x and y.
  void SetTargetPosition(Vec3 position);
  void ChangeYOffset(float yCameraResetOffset) { yOffset += yCameraResetOffset; }
  void ZoomOut(float from, float duration);
  void ZoomOutTo(float from, float to, float duration);
  void ResetXEnabled(bool enabled) { x = enabled; }
  void ResetXLimitMinMax(float min, float max) { xLimitMinMax = {min, max}; }
  void ResetYParallax(float value) { yParallax = value; }
  void ResetYLimitMinMax(float min, float max) { yLimitMinMax = {min, max}; }
  Vec2 GetCameraMinMaxHorizontal(float cameraOrthographicSize) const;
  Vec2 GetCameraMinMaxHorizontalWorldPosition(float cameraOrthographicSize) const;

  void SetTargetIsland(Ref<SceneObject> island) { _targetIsland = island; }
  void ResetTargetIsland() { _targetIsland = {}; }
  float BoatOffset() const { return _boatOffset; }
  bool IsSetting() const { return _setting; }
  float InitialZoom() const { return _initialZoom; }

  bool xLimitation = false;
  Vec2 xLimitMinMax{0, 100};
  float yOffset = 0;
  float yParallax = 0.5f;
  Vec2 yLimitMinMax{-10, 30};
  Curve yCurve = Curve::Linear(0, 1);
  bool boatOffsetEnabled = true;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  Task<> Zoom(float start, float end, float duration);

  // The speed at which the look-ahead points all the way in the direction of travel.
  static constexpr float LeadSpeed = 3;
  static constexpr float Lead = 3;
  static constexpr float DraggedLeadFactor = -0.25f;
  static constexpr float LeadEasing = 0.02f, LeadReturn = 0.04f, LeadHold = 0.8f;

  Ref<Camera> _camera;
  float _initialZoom = 5;
  bool _setting = false;
  float _progress = 0;
  float _cameraOffsetValue = 0;
  // The sailed vehicle whose speed leads the look-ahead.
  Ref<SceneObject> _targetBoat;
  float _boatOffset = 0;
  float _boatDragFactor = 0;
  Ref<SceneObject> _targetIsland;
  Task<> _zoomOutRoutine;

  ENGINE_COMPONENT(LinkPositionCamera, LinkPosition,
                   Fields(xLimitation, xLimitMinMax, yOffset, yParallax, yLimitMinMax, yCurve,
                          boatOffsetEnabled),
                   Operations(SetTargetPosition, ChangeYOffset, ResetXEnabled, ResetYParallax));
};

// A layer that moves by a share of its target's move since its first frame.
class LinkPositionParallax : public LinkPosition {
 public:
  void UpdatePosition() override;
  float XValue() const { return xValue; }
  float YValue() const { return yValue; }

  float xValue = 0.5f, yValue = 0.5f;

 protected:
  void OnFirstFrame() override;
  bool _started = false;
  Vec3 _tOffset;

  ENGINE_COMPONENT(LinkPositionParallax, LinkPosition, Fields(xValue, yValue));
};

// Islands in front of the water: their own start counts for only what the layer does not follow.
// They move only while they are seen, or while an axis follows.
class LinkPositionParallaxFrontIslands : public LinkPositionParallax {
 public:
  void UpdatePosition() override;

 private:
  void OnLateFrame() override;
  bool _canMove = false;

  ENGINE_COMPONENT(LinkPositionParallaxFrontIslands, LinkPositionParallax);
};

// An island that follows its horizon's x from its first frame, and its y from `SetOffsetY`. It
// moves only while its `ObjectView` sees it in view.
class LinkPositionIsland : public LinkPositionParallax {
 public:
  void SetOffsetY();
  void SetTargetIsland();
  void ResetTargetIsland();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  ENGINE_COMPONENT(LinkPositionIsland, LinkPositionParallax,
                   Operations(SetOffsetY, SetTargetIsland, ResetTargetIsland));
};

// Follows with a lag: each factor is the share of the way that is left each frame.
class LinkPositionSmooth : public LinkPosition {
 public:
  void UpdatePosition() override;

  float xValue = 0.5f, yValue = 0.5f;

 private:
  void OnFirstFrame() override;
  bool _started = false;

  ENGINE_COMPONENT(LinkPositionSmooth, LinkPosition, Fields(xValue, yValue));
};

}  // namespace Vehicles::Reusable::LinkPos
