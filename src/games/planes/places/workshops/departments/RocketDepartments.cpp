/*
 * Steps a workshop through its departments as pieces go onto the rocket and come off it. A piece's
 * flag, _chekInitPos, decides what a drag or a tap means: while set, the piece flies to the end
 * point and on arrival moves the manager one department on; while clear, it goes back to its
 * remembered parent, scale and position and the manager steps one back. The launch runs beside
 * this, as a tween for the rocket and a routine that hands the camera from rocket to anchor. A
 * reset stops both before it puts things back.
 */
#include "games/planes/places/workshops/departments/RocketDepartments.h"

#include "engine/physics/touch/GestureTrigger.h"
#include "engine/tween/Tweens.h"
#include "games/planes/camera/PlaneCamera.h"

namespace Planes {

// The workshop --------------------------------------------------------------------------------

Ref<RocketConstuctorManager> RocketConstuctorManager::Of(const Component& component) {
  // With two workshops alive, instance names the later one, so without this lookup a piece of the
  // earlier would switch the wrong departments.
  if (auto own = component.Object().GetComponentInParent<RocketConstuctorManager>(Search::All))
    return own;
  return instance;
}

// ResetDepartments runs this again, so it has to turn any mix of shown and hidden departments into
// a single shown one. An empty entry is skipped but still takes up its index.
void RocketConstuctorManager::OnFirstFrame() {
  for (size_t i = 0; i < _rocketDepartments.size(); ++i) {
    if (!_rocketDepartments[i]) continue;
    if (int(i) == cureentDepartment) {
      _rocketDepartments[i]->Show();
    } else {
      _rocketDepartments[i]->Hide();
    }
  }
}

void RocketConstuctorManager::SwitchDepartment() {
  // The last department stays shown after its piece is placed: with three departments and index 2,
  // 2 + 1 >= 3 returns here.
  if (cureentDepartment + 1 >= int(_rocketDepartments.size())) return;
  if (auto& shown = _rocketDepartments[cureentDepartment]) shown->Hide();
  if (auto& next = _rocketDepartments[cureentDepartment + 1]) next->Show();
  cureentDepartment += 1;
}

void RocketConstuctorManager::UnSwitchDepartment() {
  if (cureentDepartment - 1 < 0 || cureentDepartment >= int(_rocketDepartments.size())) return;
  if (auto& shown = _rocketDepartments[cureentDepartment]) shown->Hide();
  if (auto& previous = _rocketDepartments[cureentDepartment - 1]) previous->Show();
  cureentDepartment -= 1;
}

void RocketConstuctorManager::ResetDepartments() {
  if (_launch) _launch->ResetFlight();
  for (auto& department : _rocketDepartments) {
    if (!department) continue;
    // The department goes back before its pieces, because PutHome sets world positions and moving
    // the parent afterwards would carry the pieces away from them.
    department->ResetFlight();
    for (const Ref<RocketDrag>& piece : department->Drags()) {
      if (piece) piece->PutHome();
    }
  }
  cureentDepartment = 0;
  OnFirstFrame();
}

// A department -------------------------------------------------------------------------------

void RocketDepartment::OnCreate() { _startPosition = Object().LocalPosition(); }

void RocketDepartment::OnFirstFrame() {
  // Collected once, while the pieces still hang below the department, so that a reset also reaches
  // those since moved under the rocket.
  _rocketDrags = Object().GetComponentsInChildren<RocketDrag>(Search::All);
}

void RocketDepartment::OnDestroy() {
  _moveTween.Kill();
  _cameraTween.Kill();
  _cameraRoutine.Stop();
}

void RocketDepartment::Scale(float to) {
  // The pieces that went to the rocket are no longer the department's own.
  for (SceneObject& child : Object().Children()) {
    if (Ref<RocketDrag> piece = child.GetComponent<RocketDrag>()) {
      to > 0 ? piece->ScaleIn() : piece->ScaleOut();
    }
  }
}

void RocketDepartment::Show() { Scale(1); }

void RocketDepartment::Hide() { Scale(0); }

// Counted from the launch, the camera follows until 3 s, stands still until 4.5 s and is home at
// 7.5 s, while the rocket itself flies on until 6 s.
void RocketDepartment::RocketFly() {
  _moveTween.Kill();
  _moveTween = Tweens::LocalMove(&Object(), _rocketPos, FlightTime).Ease(Ease::Linear);
  if (PlaneCamera::instance) PlaneCamera::instance->SetTargetObject(&Object());
  // The routine of an earlier launch would let go of the camera by its own, earlier clock.
  _cameraRoutine.Stop();
  _cameraRoutine = StartRoutine(CameraReturn());
}

Task<> RocketDepartment::CameraReturn() {
  co_await Seconds(FollowTime);
  Ref<PlaneCamera> camera = PlaneCamera::instance;
  // The view stays where the rocket left it.
  if (camera) {
    camera->SetTargetObject(nullptr);
    camera->SetTarget(nullptr);
  }
  co_await Seconds(HoldTime);
  // Read again after the wait, as the camera may have gone or been replaced in that time.
  camera = PlaneCamera::instance;
  if (!camera || !_cameraPosition) co_return;
  // The anchor takes the view from where it is and brings it home.
  Vec3 view = camera->Object().Position();
  Vec3 anchor = _cameraPosition->Position();
  // Only x and y come from the view and the anchor keeps its depth: a view at (40, 12, -10) and an
  // anchor at z 0 give (40, 12, 0). Made the target there, the anchor doesn't pull the view
  // sideways before its move begins.
  _cameraPosition->SetPosition({view.x, view.y, anchor.z});
  camera->SetTargetObject(_cameraPosition);
  // Killing by object also ends a tween that _cameraTween doesn't hold, such as one from another
  // department with the same anchor.
  Tweens::Kill(_cameraPosition);
  _cameraTween = Tweens::LocalMove(_cameraPosition, Vec3(0), ReturnTime).Ease(Ease::Linear);
}

void RocketDepartment::ResetFlight() {
  _moveTween.Kill();
  _cameraTween.Kill();
  _cameraRoutine.Stop();
  if (_cameraPosition) _cameraPosition->SetLocalPosition(Vec3(0));
  Object().SetLocalPosition(_startPosition);
}

// A piece ------------------------------------------------------------------------------------

void RocketDrag::OnFirstFrame() { Remember(); }

// Runs once, from the first frame or from PutHome, whichever is earlier; a second run could record
// a place on the rocket as home. The position is in world space and the scale is local to the
// parent. Both drop z, which comes back as 0 for the position and 1 for the scale.
void RocketDrag::Remember() {
  if (_remembered) return;
  _remembered = true;
  _rocketDepartment = Object().GetComponentInParent<RocketDepartment>(Search::All);
  _orderInLayer = GetComponent<SortingGroup>();
  _initOrder = _orderInLayer ? _orderInLayer->Order() : 0;
  _initPosition = Vec2(Object().Position());
  _initScale = Vec2(Object().LocalScale());
  _initParent = Object().Parent();
  _chekInitPos = true;
  if (Ref<GestureDrag> drag = GetComponent<GestureDrag>()) {
    drag->DragStarted.RemoveAllOf(this);
    drag->DragEnded.RemoveAllOf(this);
    drag->DragStarted.Add(this, &RocketDrag::OnDragStart);
    drag->DragEnded.Add(this, &RocketDrag::OnDragEnd);
  }
  if (Ref<GestureTrigger> tap = GetComponent<GestureTrigger>()) {
    tap->Tapped.RemoveAllOf(this);
    tap->Tapped.Add(this, &RocketDrag::OnTap);
  }
}

void RocketDrag::OnDestroy() {
  _moveTween.Kill();
  _scaleTween.Kill();
}

void RocketDrag::ScaleTo(float scale) {
  // Showing, hiding and dragging share this one tween, so the latest request wins.
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(&Object(), scale, RocketDepartment::ShowTime);
}

void RocketDrag::ScaleIn() { ScaleTo(1); }

void RocketDrag::ScaleOut() { ScaleTo(0); }

void RocketDrag::OnDragStart() {
  // A piece on the rocket keeps its parent and scale during the drag; OnDragEnd then sends it
  // home.
  if (!_chekInitPos) return;
  EndScale();
  EndParent();
  OnDragOrder();
}

// The drop point isn't tested: letting go anywhere completes the trip.
void RocketDrag::OnDragEnd() {
  if (_chekInitPos) {
    Move();
  } else {
    Return();
  }
}

void RocketDrag::OnTap() {
  if (_chekInitPos) {
    OnDragOrder();
    EndParent();
    EndScale();
    Move();
  } else {
    Return();
    InitOrder();
  }
}

void RocketDrag::EndScale() {
  if (!_rocketDepartment) return;
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(&Object(), _rocketDepartment->DragScale(), ScaleTime);
}

void RocketDrag::EndParent() {
  if (_rocketDepartment && _rocketDepartment->EndParent()) {
    Object().SetParent(_rocketDepartment->EndParent());
  }
}

void RocketDrag::OnDragOrder() {
  if (!_orderInLayer) return;
  _orderInLayer->SetOrder(DragOrder);
  Log::Info("{}{}", Object().Name(), DragOrder);
}

void RocketDrag::Move() { EndPosition({this, &RocketDrag::SwitchDepartment}); }

// The end point is local to the end parent, so EndParent must have run before. The callback waits
// for arrival, which keeps the next department from showing while the piece is still under way.
void RocketDrag::EndPosition(Callback<> onComplete) {
  _chekInitPos = false;
  if (!_rocketDepartment) return;
  _moveTween.Kill();
  _moveTween = Tweens::LocalMove(&Object(), _rocketDepartment->EndPoint(), MoveTime)
                   .OnComplete(std::move(onComplete));
}

void RocketDrag::Return() {
  // The parent comes first because the remembered scale was read under it.
  InitParent();
  InitSacle();
  UnSwitchDepartment();
  InitPosition({});
  _chekInitPos = true;
}

void RocketDrag::InitParent() { Object().SetParent(_initParent); }

void RocketDrag::InitSacle() {
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(&Object(), Vec3(_initScale.x, _initScale.y, 1), ScaleTime);
}

void RocketDrag::InitPosition(Callback<> onComplete) {
  _moveTween.Kill();
  // The target is a world position, unlike that of EndPosition, so it holds whatever the parent.
  _moveTween = Tweens::Move(&Object(), {_initPosition.x, _initPosition.y, 0}, MoveTime);
  if (onComplete) _moveTween.OnComplete(std::move(onComplete));
}

void RocketDrag::InitOrder() {
  if (_orderInLayer) _orderInLayer->SetOrder(_initOrder);
}

void RocketDrag::SwitchDepartment() {
  if (auto manager = RocketConstuctorManager::Of(*this)) manager->SwitchDepartment();
}

void RocketDrag::UnSwitchDepartment() {
  if (auto manager = RocketConstuctorManager::Of(*this)) manager->UnSwitchDepartment();
}

void RocketDrag::PutHome() {
  // A reset may come before the piece's first frame, and home has to be known before the piece is
  // put there.
  Remember();
  // A tween left running would pull the piece off the values set below.
  _moveTween.Kill();
  _scaleTween.Kill();
  Object().SetParent(_initParent);
  Object().SetPosition({_initPosition.x, _initPosition.y, 0});
  Object().SetLocalScale({_initScale.x, _initScale.y, 1});
  InitOrder();
  _chekInitPos = true;
}

}  // namespace Planes
