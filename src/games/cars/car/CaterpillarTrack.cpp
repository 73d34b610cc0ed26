/*
 * Fits, holds and scrolls the belt through separate components. FixSizeTrack spreads the points
 * around a wheel from a pivot and widens the back ribbon; it also switches the FixPositions
 * keepers on for a track and, a moment after the garage has loaded, off. A running keeper rewrites
 * its points' positions every physics step, so points moved in the meantime go back unless
 * SetNewOffset measures them again. MoveTrack scrolls its own copy of the material, from the
 * track-loaded event to the garage-loaded one.
 */
#include "games/cars/car/CaterpillarTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/joints/Joints.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Ribbon.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/scenes/ScenesManager.h"

namespace Cars {

namespace {

// The garage lets the belt points go once the car has settled.
constexpr float FreezeSeconds = 1;
// Coasting wheels spin the tread this much faster than their own turn.
constexpr float CoastingShare = 2.5f;

// Local positions count from the parent, so offsets between two objects make sense in local mode
// only while both share one parent.
Vec3 PlaceOf(const SceneObject& object, bool local) {
  return local ? object.LocalPosition() : object.Position();
}

void Place(SceneObject& object, Vec3 position, bool local) {
  local ? object.SetLocalPosition(position) : object.SetPosition(position);
}

}  // namespace

// --- Keepers ---

void FixPositions::Measure() {
  _startOffsets.clear();
  Vec3 own = PlaceOf(Object(), isLocal);
  for (const Ref<SceneObject>& object : _fixedObjects) {
    // A missing object still gets a zero offset, so that an index means the same object in both
    // lists.
    _startOffsets.push_back(object ? PlaceOf(*object, isLocal) - own : Vec3(0));
  }
}

void FixPositions::SetNewOffset() {
  Measure();
  canUpdate = true;
}

void FixPositions::OnPhysicsStep() {
  if (!canUpdate) return;
  Vec3 own = PlaceOf(Object(), isLocal);
  // The second bound covers a step that comes before the first measurement, when there are no
  // offsets yet.
  for (size_t i = 0; i < _fixedObjects.size() && i < _startOffsets.size(); ++i) {
    if (_fixedObjects[i]) Place(*_fixedObjects[i], own + _startOffsets[i], isLocal);
  }
}

// --- The belt's size ---

void FixSizeTrack::OnFirstFrame() {
  if (lineRendererOfBgPoints) {
    _defoultBgPointsWidthStart = lineRendererOfBgPoints->StartWidth();
    _defoultBgPointsWidthEnd = lineRendererOfBgPoints->EndWidth();
  }
}

void FixSizeTrack::OnEnable() {
  // Looked up once, as a second enabling would append the same keepers again.
  if (!_keepersFound) {
    _keepersFound = true;
    for (const TrackAttributes& attribute : trackAttributeses) {
      if (!attribute.wheel) continue;
      if (auto keeper = attribute.wheel->GetComponent<FixPositions>()) {
        _fixPositionses.push_back(keeper);
      }
    }
  }
  if (!ScenesManager::instance) return;
  if (ScenesManager::IsTrack()) SwitchOnFixPosition();
  if (!_subscribed) {
    ScenesManager::OnGarageLoaded.Add(this, &FixSizeTrack::SwitchOffFixPosition);
    _subscribed = true;
  }
}

void FixSizeTrack::OnDisable() { Unsubscribe(); }

void FixSizeTrack::OnDestroy() {
  Unsubscribe();
  _switchOff.Kill();
}

void FixSizeTrack::Unsubscribe() {
  if (!_subscribed) return;
  ScenesManager::OnGarageLoaded.Remove(this, &FixSizeTrack::SwitchOffFixPosition);
  _subscribed = false;
}

void FixSizeTrack::SwitchOnFixPosition() {
  // A freeze still pending from the garage would otherwise stop the keepers during the race. Only
  // keepers that were off measure anew, because their points may have been refitted meanwhile.
  _switchOff.Kill();
  for (const Ref<FixPositions>& keeper : _fixPositionses) {
    if (keeper && !keeper->IsEnabled()) {
      keeper->SetEnabled(true);
      keeper->SetNewOffset();
    }
  }
}

void FixSizeTrack::SwitchOffFixPosition() {
  // Restarts the wait, so that two garage loads in a row leave one pending call.
  _switchOff.Kill();
  _switchOff = Tweens::DelayedCall(FreezeSeconds, this, &FixSizeTrack::StopKeepers);
}

void FixSizeTrack::StopKeepers() {
  for (const Ref<FixPositions>& keeper : _fixPositionses) {
    if (keeper && keeper->IsEnabled()) {
      keeper->canUpdate = false;
      keeper->SetEnabled(false);
    }
  }
}

void FixSizeTrack::SetNewPointsPositionByWheelSize(WheelPosition currentPosition, float delta) {
  for (TrackAttributes& attribute : trackAttributeses) {
    if (attribute.position != currentPosition) continue;
    // The end deltas are stored before the resize, because SetNewTrackSize reads both of them to
    // size the idlers.
    if (attribute.position == WheelPosition::Rear) {
      _backWheelDelta = delta;
      _isBackWheelSet = true;
    } else if (attribute.position == WheelPosition::Front) {
      _frontWheelDelta = delta;
      _isFrontWheelSet = true;
    }
    SetNewTrackSize(attribute, delta);
  }
}

void FixSizeTrack::SetNewTrackSize(TrackAttributes& track, float delta) {
  if (!track.pointsParent) return;
  SceneObject& pivot = *track.pointsParent;
  // An idler has no wheel of its own: its points are scaled from the belt's own place, which
  // stands at the height of the axles.
  pivot.SetPosition(track.wheel ? track.wheel->Position() : Object().Position());
  for (const Ref<SceneObject>& point : track.oneSidePoints) {
    if (point) point->SetParent(track.pointsParent, Keep::World);
  }
  // Middle entries keep their x scale, so their points shift in height but not along the belt.
  float x = track.isMiddleWheel ? pivot.LocalScale().x : 1 + delta;
  pivot.SetLocalScale({x, 1 + delta, 1});
  for (const Ref<SceneObject>& point : track.oneSidePoints) {
    if (!point) continue;
    // Leaving the pivot in world space keeps the new place but also the pivot's stretch, which the
    // scale of 1 then takes off the point.
    point->SetParent(Object(), Keep::World);
    point->SetLocalScale(Vec3(1));
  }
  if (track.isMiddleWheel) return;

  if (lineRendererOfBgPoints) {
    engine::Ribbon& line = *lineRendererOfBgPoints;
    float start = line.StartWidth(), end = line.EndWidth();
    // Widths build on those read on the first frame, not on the current ones, so repeated wheel
    // changes don't add up.
    switch (track.position) {
      case WheelPosition::Front:
        end = _defoultBgPointsWidthEnd + delta;
        break;
      case WheelPosition::Rear:
        start = _defoultBgPointsWidthStart + delta;
        break;
      case WheelPosition::MiddleFront:
        if (!hasMiddleWheel) start = _defoultBgPointsWidthStart + delta;
        break;
      case WheelPosition::MiddleRear:
        if (!hasMiddleWheel) end = _defoultBgPointsWidthEnd + delta;
        break;
    }
    line.SetWidths(start, end);
  }

  // The idlers wait until both end wheels have reported; with 0.1 in front and -0.2 at the rear
  // they take 0.1. The recursion goes one level deep, since middle entries return before reaching
  // this point.
  if (!hasMiddleWheel && _isFrontWheelSet && _isBackWheelSet) {
    float larger = std::max(_frontWheelDelta, _backWheelDelta);
    for (TrackAttributes& attribute : trackAttributeses) {
      if (attribute.isMiddleWheel) SetNewTrackSize(attribute, larger);
    }
  }
}

// --- The belt's ends ---

void FixTrack::OnLateFrame() {
  if (!point1 || !point2 || !startPoint || !endPoint) return;
  Vec3 first = PlaceOf(*point1, isLocal);
  _middlePoint = (PlaceOf(*point2, isLocal) - first) / 2.0f;
  Place(*startPoint, first + _middlePoint, isLocal);
  Place(*endPoint, PlaceOf(*startPoint, isLocal), isLocal);
}

// --- The tread ---

void MoveTrack::OnFirstFrame() {
  _carWheel = GetComponent<CarWheel>();
  // A top speed of 0 is passed over, which leaves the divisor used in Step at 1.
  if (_carWheel && _carWheel->currentMaxSpeed != 0) _maxSpeed = _carWheel->currentMaxSpeed;
  if (trackMaterial) {
    trackMaterial->SetTextureOffset({0, 0});
    // Scrolling the shared material would move everything else drawn with it, so the renderers get
    // a clone.
    trackMaterial = trackMaterial->Clone();
    for (const Ref<engine::Renderer>& renderer : tracks) {
      if (renderer) renderer->SetMaterial(trackMaterial);
    }
  }
  ScenesManager::OnGarageLoaded.Add(this, &MoveTrack::DisableTrack);
  ScenesManager::OnTrackLoaded.Add(this, &MoveTrack::SetOnRoad);
  _subscribed = true;
}

void MoveTrack::OnDestroy() {
  _trackRoutine.Stop();
  // The first frame, which subscribes, may not have come before the object is destroyed.
  if (!_subscribed) return;
  ScenesManager::OnGarageLoaded.Remove(this, &MoveTrack::DisableTrack);
  ScenesManager::OnTrackLoaded.Remove(this, &MoveTrack::SetOnRoad);
}

void MoveTrack::SetOnRoad() {
  // A second loop would scroll the tread twice in each physics step.
  if (_trackRoutine.IsRunning()) return;
  _trackRoutine = StartRoutine(Scroll());
}

void MoveTrack::DisableTrack() {
  _trackRoutine.Stop();
  _trackRoutine = {};
}

Task<> MoveTrack::Scroll() {
  for (;;) {
    co_await NextPhysicsStep();
    Step();
  }
}

void MoveTrack::Step() {
  if (!trackMaterial || wheels.empty() || !wheels.front()) return;
  Vec2 offset = trackMaterial->TextureOffset();
  float s = wheels.front()->MotorSpeed();
  bool pedalled = _carWheel && (_carWheel->accelerate || _carWheel->breaks);
  if (!pedalled) {
    Body* first = wheels.front()->ConnectedBody().Get();
    s = first ? first->AngularVelocity() : 0;
    float coast = std::clamp(engine::Time::Delta(), 0.0f, 1.0f);
    // The lowest speed found so far is handed on from wheel to wheel. With wheels at 100 and 80
    // and a delta of 0.02, the first is set to 98 and the second to 78.4; the tread then runs at
    // 80 times CoastingShare, or 200.
    for (const Ref<engine::WheelJoint>& joint : wheels) {
      Body* body = joint ? joint->ConnectedBody().Get() : nullptr;
      if (!body || body->Type() == BodyType::Static) continue;
      if (std::abs(body->AngularVelocity()) < s) s = body->AngularVelocity();
      body->SetAngularVelocity(s - s * coast);
    }
    s *= CoastingShare;
  }
  // At half of _maxSpeed and a moveOffset of 0.01, one step shifts the texture by -0.005.
  trackMaterial->SetTextureOffset({offset.x - s / _maxSpeed * moveOffset, offset.y});
}

}  // namespace Cars
