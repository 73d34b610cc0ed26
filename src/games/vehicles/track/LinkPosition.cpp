/*
 * Moves linked objects in the late frame, parents before children. At creation, a link whose
 * target has a link of its own joins that parent's subscribes; the others start a pass from
 * OnLateFrame. UpdatePosition places an object and then calls UpdateSubscribes, so a child reads
 * where its parent stands now, not a frame ago. The variants differ in how they work out the
 * place, and other code reaches the camera through its static Instance.
 */
#include "games/vehicles/track/LinkPosition.h"

#include "games/vehicles/Seams.h"
#include "games/vehicles/track/ObjectView.h"

namespace Vehicles::Reusable::LinkPos {

// --- LinkPosition ---

void LinkPosition::OnCreate() {
  if (!IsEnabled() || !target) return;
  // Decided once, for a link that is enabled at creation; a target set later leaves _subscribed as
  // it is.
  if (Ref<LinkPosition> parent = target->GetComponent<LinkPosition>()) {
    parent->subscribes.push_back(Ref<LinkPosition>(this));
    _subscribed = true;
  }
  _offset = Object().Position() - target->Position();
}

void LinkPosition::OnLateFrame() {
  // A subscribed link is moved by its parent; moving here too would make LinkPositionSmooth ease
  // twice in a frame.
  if (!_subscribed) UpdatePosition();
}

void LinkPosition::UpdatePosition() {
  if (!x && !y) return;
  if (target) {
    Vec3 position = Object().Position();
    Vec3 goal = target->Position() + _offset;
    if (x) position.x = goal.x;
    if (y) position.y = goal.y;
    Object().SetPosition(position);
  }
  UpdateSubscribes();
}

void LinkPosition::UpdateSubscribes() {
  std::erase_if(subscribes, [](const Ref<LinkPosition>& s) { return !s; });
  for (size_t i = 0; i < subscribes.size(); ++i) {
    Ref<LinkPosition> subscriber = subscribes[i];
    if (subscriber && subscriber->IsActiveAndEnabled()) subscriber->UpdatePosition();
  }
}

// --- LinkPositionCamera ---

void LinkPositionCamera::OnCreate() {
  // The base OnCreate is not called, so the camera never subscribes and moves itself from
  // OnLateFrame.
  Instance = Ref<LinkPositionCamera>(this);
  _camera = GetComponent<Camera>();
  if (_camera) _initialZoom = _camera->OrthographicSize();
  if (target && target->GetComponent<ISailedVehicle>()) _targetBoat = target;
}

void LinkPositionCamera::OnFirstFrame() {
  // The vehicle tells its offset once it is enabled, which in a scene may come after the camera;
  // by the first frame the whole scene is. With no vehicle the camera rests where its data puts it.
  if (ISailedVehicle* vehicle = Seam<ISailedVehicle>::Get()) {
    _cameraOffsetValue = vehicle->CameraYOffset();
    yOffset += _cameraOffsetValue;
  }
}

void LinkPositionCamera::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void LinkPositionCamera::SetTarget(Ref<SceneObject> t, bool fade) {
  target = t;
  _targetBoat = t && t->GetComponent<ISailedVehicle>() ? t : Ref<SceneObject>();
  if (fade) {
    _setting = true;
    _progress = 0;
  }
}

void LinkPositionCamera::SetTargetHelicopter(Ref<SceneObject> t) { target = t; }

void LinkPositionCamera::SetTargetPosition(Vec3 position) {
  target = {};
  _targetBoat = {};
  Object().SetPosition({position.x, position.y, Object().Position().z});
  // UpdatePosition returns early without a target, so the subscribers have to be moved from here.
  UpdateSubscribes();
}

void LinkPositionCamera::UpdatePosition() {
  if (!target || (!x && !y)) return;
  float targetX = target->Position().x;
  if (xLimitation) targetX = Clamp(targetX, xLimitMinMax.x, xLimitMinMax.y);
  float yMin = yLimitMinMax.x, yMax = yLimitMinMax.y;
  float span = yMax - yMin;
  // With yOffset 0, yParallax 0.5 and limits -10 to 30, a target at 20 gives (10 + 10) / 40 = 0.5,
  // and a straight curve puts the camera at 10. Equal limits would divide by 0, so they give share
  // 0 and the camera stands at yMin.
  float share = span != 0 ? (yOffset + target->Position().y * yParallax - yMin) / span : 0;
  float targetY = yMin + span * Clamp01(yCurve.Evaluate(Clamp01(share)));

  if (boatOffsetEnabled) {
    ISailedVehicle* sailed = Seam<ISailedVehicle>::Get();
    _boatDragFactor = !sailed ? 0 : sailed->IsDragged() ? DraggedLeadFactor : 1;
    Ref<ISailedVehicle> boat =
        _targetBoat ? _targetBoat->GetComponent<ISailedVehicle>() : Ref<ISailedVehicle>();
    float goal = 0;
    // At speed 3 or more the goal is 3 ahead, or 0.75 behind while dragged. Slower and not
    // dragged, it is the way from the boat to the target island, if one is set. Otherwise it is
    // 0.8 of the present offset, which fades by 0.4% a frame: 3 becomes 2.988.
    if (boat) {
      float speed = boat->SpeedX();
      if (std::abs(speed) >= LeadSpeed) {
        goal = _boatDragFactor * Lead * (speed >= 0 ? 1 : -1);
      } else if (_targetIsland && !boat->IsDragged()) {
        goal = _targetIsland->Position().x - _targetBoat->Position().x;
      } else {
        goal = LeadHold * _boatOffset;
      }
    }
    _boatOffset += (goal - _boatOffset) * LeadEasing;
  } else {
    _boatOffset += (0 - _boatOffset) * LeadReturn;
  }

  Vec3 position = Object().Position();
  // During a fade x is taken over at once, while y closes a growing share of what is left.
  // _progress adds up seconds, so after one second it is 1 and y lands on targetY.
  if (_setting) {
    _progress = Clamp01(_progress + Time::Delta());
    position.x = targetX + _boatOffset;
    position.y += (targetY - position.y) * _progress;
    if (_progress == 1) {
      _progress = 0;
      _setting = false;
    }
  } else {
    if (x) position.x = targetX + _boatOffset;
    if (y) position.y = targetY;
  }
  Object().SetPosition(position);
  UpdateSubscribes();
}

void LinkPositionCamera::ZoomOut(float from, float duration) {
  // Here from is a factor: 1.5 with an initial zoom of 5 runs from 7.5 back to 5.
  ZoomOutTo(_initialZoom * from, _initialZoom, duration);
}

void LinkPositionCamera::ZoomOutTo(float from, float to, float duration) {
  _zoomOutRoutine.Stop();
  _zoomOutRoutine = StartRoutine(Zoom(from, to, duration));
}

Task<> LinkPositionCamera::Zoom(float start, float end, float duration) {
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    // A duration of 0 goes straight to end without a division. From 7.5 to 5 in 2 seconds, the
    // size after 1 second is 6.25.
    float share = duration > 0 ? Clamp01(elapsed / duration) : 1;
    if (_camera) _camera->SetOrthographicSize(start + share * (end - start));
    if (elapsed >= duration) co_return;
    co_await NextFrame();
  }
}

Vec2 LinkPositionCamera::GetCameraMinMaxHorizontal(float cameraOrthographicSize) const {
  float aspect = _camera ? _camera->Aspect() : Screen::Aspect();
  return {-aspect * cameraOrthographicSize, aspect * cameraOrthographicSize};
}

Vec2 LinkPositionCamera::GetCameraMinMaxHorizontalWorldPosition(
    float cameraOrthographicSize) const {
  Vec2 range = GetCameraMinMaxHorizontal(cameraOrthographicSize);
  float middle = Object().Position().x;
  return {middle + range.x, middle + range.y};
}

// --- Parallax layers ---

void LinkPositionParallax::OnFirstFrame() {
  // A parent's pass may call this before the engine does. The start is taken once, as taking it
  // again would lose the move made so far.
  if (_started) return;
  _started = true;
  _offset = Object().Position();
  if (target) _tOffset = target->Position();
}

void LinkPositionParallax::UpdatePosition() {
  if (!_started) OnFirstFrame();
  if (!x && !y) return;
  if (target) {
    Vec3 position = Object().Position();
    Vec3 moved = target->Position() - _tOffset;
    if (x) position.x = _offset.x + moved.x * xValue;
    if (y) position.y = _offset.y + moved.y * yValue;
    Object().SetPosition(position);
  }
  UpdateSubscribes();
}

void LinkPositionParallaxFrontIslands::OnLateFrame() {
  Ref<Renderer> renderer = GetComponent<Renderer>();
  Ref<Camera> camera = Camera::Main();
  // Set before the base call, which may run UpdatePosition right away. A subscribed layer only
  // refreshes the flag for its parent's next pass.
  _canMove = false;
  if (renderer && camera && renderer->IsActiveAndEnabled()) {
    Bounds bounds = renderer->WorldBounds();
    _canMove = camera->VisibleRect(bounds.Center().z)
                   .Overlaps(Rect::FromCorners(Vec2(bounds.min), Vec2(bounds.max)));
  }
  LinkPositionParallax::OnLateFrame();
}

void LinkPositionParallaxFrontIslands::UpdatePosition() {
  if (!_started) OnFirstFrame();
  if (!x && !y && !_canMove) return;
  if (target) {
    Vec3 position = Object().Position();
    Vec3 moved = target->Position() - _tOffset;
    // With xValue 0.75, a start at 40 and a move of 8 this gives 10 + 6 = 16.
    if (x) position.x = _offset.x * (1 - xValue) + moved.x * xValue;
    if (y) position.y = _offset.y + moved.y * yValue;
    Object().SetPosition(position);
  }
  UpdateSubscribes();
}

void LinkPositionIsland::OnCreate() {
  LinkPosition::OnCreate();
  if (Ref<ObjectView> view = GetComponent<ObjectView>()) {
    // UpdateSubscribes skips a disabled island. Its place is worked out from the start positions,
    // so once enabled again it catches up in one update.
    view->CallWhenIn.Add(this, [this] { SetEnabled(true); });
    view->CallWhenOut.Add(this, [this] { SetEnabled(false); });
  }
}

void LinkPositionIsland::OnFirstFrame() {
  if (_started) return;
  _started = true;
  _offset = Object().Position();
  _tOffset = {target ? target->Position().x : 0, 0, 0};
}

void LinkPositionIsland::SetOffsetY() {
  // Needs the first frame behind it, as OnFirstFrame sets this to 0; until then the target's full
  // height counts as its move.
  if (target) _tOffset.y = target->Position().y;
}

void LinkPositionIsland::SetTargetIsland() {
  if (LinkPositionCamera::Instance) LinkPositionCamera::Instance->SetTargetIsland(&Object());
}

void LinkPositionIsland::ResetTargetIsland() {
  if (LinkPositionCamera::Instance) LinkPositionCamera::Instance->ResetTargetIsland();
}

// --- LinkPositionSmooth ---

void LinkPositionSmooth::OnFirstFrame() {
  if (_started) return;
  _started = true;
  if (target) _offset = Object().Position() - target->Position();
}

void LinkPositionSmooth::UpdatePosition() {
  if (!_started) OnFirstFrame();
  if (!x && !y) return;
  if (target) {
    Vec3 position = Object().Position();
    Vec3 goal = target->Position() + _offset;
    // With xValue 0.5, a goal of 10 and a position of 6 this gives 8. A factor of 0 jumps to the
    // goal, and 1 never moves.
    if (x) position.x = goal.x + (position.x - goal.x) * Clamp01(xValue);
    if (y) position.y = goal.y + (position.y - goal.y) * Clamp01(yValue);
    Object().SetPosition(position);
  }
  UpdateSubscribes();
}

}  // namespace Vehicles::Reusable::LinkPos
