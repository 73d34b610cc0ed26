/*
 * Draws a wheel's trails in the snow and clears them away once they are left behind. Each late
 * frame `SleighTrack` reads the road contact and rolling direction kept by the other components on
 * its object, then starts, moves or cuts the current segment. A segment is an object of its own
 * that copies the wheel's pose through a constraint, so it can stay behind when the wheel goes on.
 * The look and the runner points are gathered once into a descriptor, which each new segment
 * copies. After the cut a segment watches its distance by itself and reports through its callback,
 * which destroys it.
 */
#include "games/cars/race/SleighTrack.h"

#include <cmath>
#include <limits>

#include "engine/animation/Constraints.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/TrailRenderer.h"

namespace Cars {

namespace {

// Matches part of the tag, so "RoadSnow" counts as well as "Road"; a contact without another
// collider is not road.
bool IsRoad(const Collision& collision) {
  return collision.other && collision.other->Object().Tag().find("Road") != std::string::npos;
}

}  // namespace

void SleighDirection::SwitchDirrection() {
  _currentDirrection = _currentDirrection == MovementDirrection::forward
                           ? MovementDirrection::backward
                           : MovementDirrection::forward;
}

void SleighDirection::OnFrame() {
  // The search is repeated each frame until a body turns up, so the wheel may be attached to its
  // car after this component starts.
  if (!_body2D) _body2D = Object().GetComponentInParent<Body>(Search::All);
  if (!_body2D) return;
  // The flag is static, so one write to it governs all wheels at once. The speed limit is
  // inclusive and ignores the sign: -0.5 and 0.5 both count as standing.
  if (std::abs(_body2D->Velocity().x) <= StandingSpeed && !canUpdateDirection) SwitchDirrection();
}

void SleighOnGround::OnCollisionEnter(const Collision& collision) {
  if (IsRoad(collision)) isOnGround = true;
}

// Leaving any road object clears it, even with another still under the wheel: the trail starts
// anew there.
void SleighOnGround::OnCollisionExit(const Collision& collision) {
  if (IsRoad(collision)) isOnGround = false;
}

void SleighFixRotation::OnCreate() {
  // Without a parent at creation the offset keeps its default of (1, 1, 1).
  if (Ref<SceneObject> parent = Object().Parent()) {
    dirrectionFromParrent = Object().Position() - parent->Position();
  }
}

// Undoes the turn and the swing that the rolling parent gives its child. With an offset of (0,
// -0.5, 0) and the parent at (10, 2, 0), the object sits at (10, 1.5, 0) at whatever angle the
// parent stands.
void SleighFixRotation::OnLateFrame() {
  Ref<SceneObject> parent = Object().Parent();
  if (!parent) return;
  Object().SetRotation(Quat(1, 0, 0, 0));
  Object().SetPosition(parent->Position() + dirrectionFromParrent);
}

using Descriptor = SleighTrackSegmentDescriptor;

// Each setter returns the descriptor itself, which lets `SleighTrack::OnFirstFrame` fill it in one
// chain.
Descriptor& Descriptor::SetContainer(Ref<SceneObject> container) {
  _container = container;
  return *this;
}
Descriptor& Descriptor::SetMaterial(std::shared_ptr<engine::Material> material) {
  _trailMaterial = std::move(material);
  return *this;
}
Descriptor& Descriptor::SetTrackWidth(float width) {
  _maxTrackWidth = width;
  return *this;
}
Descriptor& Descriptor::SetColors(Color background, Color foreground) {
  _backgroundTrailColor = background;
  _foregroundTrailColor = foreground;
  return *this;
}
Descriptor& Descriptor::SetSortingOrder(int background, int foreground) {
  _backgroundTrailSortingOrder = background;
  _foregroundTrailSortingOrder = foreground;
  return *this;
}
Descriptor& Descriptor::SetForwardPoints(Ref<SceneObject> front, Ref<SceneObject> back) {
  _ForwardFrontPos = front;
  _ForwardBackPos = back;
  return *this;
}
Descriptor& Descriptor::SetBackwardPoints(Ref<SceneObject> front, Ref<SceneObject> back) {
  _BackwardFrontPos = front;
  _BackwardBackPos = back;
  return *this;
}

// Meant to run once, right after the component is added: it builds both lines and takes its own
// copy of the descriptor, so later changes to the caller's do not reach this trail.
void SleighTrackSegment::CreateSegment(const Descriptor& descriptor,
                                       Callback<SleighTrackSegment&> onAway) {
  _descr = descriptor;
  _OnAway = std::move(onAway);
  Object().SetName("TrackSegment_" + std::to_string(_segmentsCounter++));
  Object().SetParent({});
  // The pose is copied before the constraint takes over, so the segment begins at the wheel.
  // Without a container there is no constraint and the segment stays where it is.
  if (SceneObject* container = _descr._container.Get()) {
    Object().SetPosition(container->Position());
    Object().SetLocalScale(container->LocalScale());
    Object().SetRotation(container->Rotation());
    _parentConstraint = Object().AddComponent<engine::ParentConstraint>();
    _parentConstraint->AddSource(_descr._container, 1);
    _parentConstraint->SetEnabled(true);
  }
  _FrontPointTrack =
      MakeLine("FrontLine", _descr._foregroundTrailColor, _descr._foregroundTrailSortingOrder);
  _trail1 = _FrontPointTrack->GetComponent<engine::TrailRenderer>();
  _BackPointTrack =
      MakeLine("BackLine", _descr._backgroundTrailColor, _descr._backgroundTrailSortingOrder);
  _trail2 = _BackPointTrack->GetComponent<engine::TrailRenderer>();
  // Only the back line gets this value. It must come after `MakeLine`, which assigns the material,
  // and is skipped when the descriptor had none.
  if (_trail2->SharedMaterial()) _trail2->OwnMaterial().SetFloat("_StencilMask", 1);
  // The lines start at the forward points; for a wheel rolling backward,
  // `SleighTrack::OnLateFrame` moves them to the backward points in the same frame.
  ForwardMove();
}

Ref<SceneObject> SleighTrackSegment::MakeLine(const char* name, Color color, int order) {
  Ref<SceneObject> line = SceneObject::Create(name, &Object());
  line->SetLocalScale(Vec3(1));
  Ref<engine::TrailRenderer> trail = line->AddComponent<engine::TrailRenderer>();
  trail->SetSpacing(PointSpacing);
  // Each line gets its own clone, so that a change to one line's material leaves the other line
  // and the descriptor's material alone.
  if (_descr._trailMaterial) trail->SetMaterial(_descr._trailMaterial->Clone());
  trail->SetColor(color);
  // The snow keeps the trail until the trail itself goes.
  trail->SetSeconds(std::numeric_limits<float>::infinity());
  trail->SetRoundEnds(true);
  trail->SetWidth(_descr._maxTrackWidth);
  trail->SetOrder(order);
  return line;
}

// Local positions are copied, not world ones: the segment stands in the container's pose, so an
// offset under the wheel is the same offset under the segment. A missing point leaves its line
// where it was.
void SleighTrackSegment::Place(const Ref<SceneObject>& front, const Ref<SceneObject>& back) {
  if (front && _FrontPointTrack) _FrontPointTrack->SetLocalPosition(front->LocalPosition());
  if (back && _BackPointTrack) _BackPointTrack->SetLocalPosition(back->LocalPosition());
}

void SleighTrackSegment::ForwardMove() { Place(_descr._ForwardFrontPos, _descr._ForwardBackPos); }

void SleighTrackSegment::BackwardMove() {
  Place(_descr._BackwardFrontPos, _descr._BackwardBackPos);
}

void SleighTrackSegment::DestroyWhenAway(float distance, Ref<SceneObject> from) {
  // Only the first call counts; a second would start another checking routine for the same trail.
  if (std::exchange(_away, true)) return;
  if (_parentConstraint) _parentConstraint->SetEnabled(false);
  StartRoutine(CheckDistance(distance, from));
}

// Checked seldom and at scattered times, so that many trails do not check in one frame.
Task<> SleighTrackSegment::CheckDistance(float distance, Ref<SceneObject> from) {
  while (true) {
    co_await Seconds(Random::Range(LeastCheckSeconds, MostCheckSeconds));
    // With the watched object gone there is nothing to measure from, so checking ends without
    // calling back.
    if (!from) co_return;
    if (_OnAway && glm::distance(Object().Position(), from->Position()) > distance) {
      // The callback may destroy this segment, so nothing of it is touched afterwards and the
      // routine ends at once.
      _OnAway(*this);
      co_return;
    }
  }
}

void SleighTrack::OnFirstFrame() {
  _sleighOnGround = GetComponent<SleighOnGround>();
  _sleighDirection = GetComponent<SleighDirection>();
  // The public fields are read here once; values set after the first frame do not reach later
  // trails.
  _segmentDescriptor.SetContainer(&Object())
      .SetMaterial(TrailMaterial)
      .SetTrackWidth(TrackWidth)
      .SetColors(BackgroundTrailColor, ForegroundTrailColor)
      .SetSortingOrder(BackgroundSortingOrder, ForegroundSortingOrder)
      .SetForwardPoints(ForwardFrontPoint, ForwardBackPoint)
      .SetBackwardPoints(BackwardFrontPoint, BackwardBackPoint);
}

void SleighTrack::OnLateFrame() {
  MovementDirrection direction =
      _sleighDirection ? _sleighDirection->Direction() : MovementDirrection::forward;
  // Without the contact component the wheel counts as off the ground, so no trail starts.
  bool onGround = _sleighOnGround && _sleighOnGround->IsOnGround();
  // A wheel bouncing on the snow leaves it for a frame or two many times a second; only a wheel
  // that stays off it, in a jump, cuts its trail.
  _airborne = onGround ? 0 : _airborne + engine::Time::Delta();
  // At 60 frames a second two frames off the road add up to about 0.03 s and keep the trail, while
  // 0.1 s cuts it. A turn on the ground cuts in this frame, and the new trail starts in the next,
  // when the directions agree again.
  if (_airborne >= AirborneBeforeCut || direction != _lastDirection) {
    CutSegment();
  } else if (onGround && !_currentSegment) {
    Ref<SceneObject> holder = SceneObject::Create("TrackSegment");
    _currentSegment = holder->AddComponent<SleighTrackSegment>();
    // Owned by the trail, which goes on checking after the wheel's runners are taken off.
    _currentSegment->CreateSegment(
        _segmentDescriptor,
        {_currentSegment.Get(), [](SleighTrackSegment& away) { away.Object().Destroy(); }});
  }
  if (_currentSegment) {
    if (direction == MovementDirrection::backward) {
      _currentSegment->BackwardMove();
    } else {
      _currentSegment->ForwardMove();
    }
  }
  _lastDirection = direction;
}

// Leaves the trail lying when the wheel is switched off, since no late frame would cut it then.
void SleighTrack::OnDisable() { CutSegment(); }

void SleighTrack::CutSegment() {
  if (!_currentSegment) return;
  _currentSegment->Object().SetParent({});
  _currentSegment->DestroyWhenAway(_destroyDistance, &Object());
  // Dropping the reference lets the next contact start a new segment; the old one lives on until
  // its own check ends it.
  _currentSegment = {};
}

}  // namespace Cars
