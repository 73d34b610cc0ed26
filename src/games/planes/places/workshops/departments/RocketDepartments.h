// The rocket workshop of departments: one department shows at a time, each with its pieces. A tap
// or a drag on a piece sends it onto the rocket and shows the next department; one on a piece on
// the rocket sends it home and shows the one before. The launch flies the rocket away with the
// camera after it for a while, and then the view comes back to rest on its anchor.
//
// The points of the scene data are in the space of the object they concern: a piece's end point in
// its end parent's, the launch target in the rocket's parent's, so that the workshop may stand
// anywhere in the world.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace Planes {

class RocketDepartment;
class RocketDrag;

class RocketConstuctorManager : public Component {
 public:
  static inline Ref<RocketConstuctorManager> instance;

  int CurrentDepartment() const { return cureentDepartment; }
  void SwitchDepartment();
  void UnSwitchDepartment();
  // Everything back as it was before the first piece: each piece home, the first department shown
  // and the rocket on its pad.
  void ResetDepartments();

  // The workshop that `component` stands in, else the last one made.
  static Ref<RocketConstuctorManager> Of(const Component& component);

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  std::vector<Ref<RocketDepartment>> _rocketDepartments;
  int cureentDepartment = 0;
  // The department that launches, when it is not one of those shown.
  Ref<RocketDepartment> _launch;

  ENGINE_COMPONENT(RocketConstuctorManager, Component,
                   Fields(_rocketDepartments, cureentDepartment, _launch),
                   Operations(SwitchDepartment, UnSwitchDepartment, ResetDepartments));
};

class RocketDepartment : public Component {
 public:
  static constexpr float ShowTime = 0.2f, FlightTime = 6, FollowTime = 3, HoldTime = 1.5f,
                         ReturnTime = 3;

  Vec3 EndPoint() const { return endPoint; }
  Vec3 DragScale() const { return dragScale; }
  Ref<SceneObject> EndParent() const { return endParent; }
  const std::vector<Ref<RocketDrag>>& Drags() const { return _rocketDrags; }

  void Show();
  void Hide();
  void RocketFly();
  // Back on the pad, the camera's routine stopped.
  void ResetFlight();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Scale(float to);
  Task<> CameraReturn();

  std::vector<Ref<RocketDrag>> _rocketDrags;
  Vec3 endPoint{0};
  Vec3 dragScale{1};
  Ref<SceneObject> endParent;
  Ref<SceneObject> _cameraPosition;
  Vec3 _rocketPos{0};
  Vec3 _startPosition{0};
  Tween _moveTween, _cameraTween;
  Task<> _cameraRoutine;

  ENGINE_COMPONENT(RocketDepartment, Component,
                   Fields(endPoint, dragScale, endParent, _cameraPosition, _rocketPos),
                   Operations(Show, Hide, RocketFly));
};

// A piece of a department, with a sorting group, a drag and a tap beside it.
class RocketDrag : public Component {
 public:
  static constexpr int DragOrder = 10;
  static constexpr float ScaleTime = 0.25f, MoveTime = 0.5f;

  bool AtHome() const { return _chekInitPos; }
  int InitialOrder() const { return _initOrder; }

  void OnDragStart();
  void OnDragEnd();
  void OnTap();
  void ScaleIn();
  void ScaleOut();
  // Home at once, as at the start.
  void PutHome();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Remember();
  void EndScale();
  void EndParent();
  void OnDragOrder();
  void Move();
  void EndPosition(Callback<> onComplete);
  void Return();
  void InitParent();
  void InitSacle();
  void InitPosition(Callback<> onComplete);
  void InitOrder();
  void SwitchDepartment();
  void UnSwitchDepartment();
  void ScaleTo(float scale);

  Ref<RocketDepartment> _rocketDepartment;
  Ref<SortingGroup> _orderInLayer;
  int _initOrder = 0;
  Vec2 _initPosition{0}, _initScale{1};
  Ref<SceneObject> _initParent;
  bool _chekInitPos = true;
  bool _remembered = false;
  Tween _moveTween, _scaleTween;

  ENGINE_COMPONENT(RocketDrag, Component, Fields(), Operations(OnDragStart, OnDragEnd, OnTap));
};

}  // namespace Planes
