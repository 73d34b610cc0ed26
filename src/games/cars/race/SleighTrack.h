// Trails in the snow, on the Christmas track. A wheel that touches the road draws two endless
// lines, a light top one and a darker one under it, from two points that keep their offset from the
// wheel's centre without turning with it. When the wheel leaves the ground, or turns the other
// way, the trail is cut off and left lying, and it goes once the wheel is `_destroyDistance` away.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {
class Material;
class ParentConstraint;
class TrailRenderer;
}  // namespace engine

namespace Cars {

class SleighOnGround;
class SleighTrackSegment;

enum class MovementDirrection { forward, backward };

// Which way the wheel rolls. It turns round when the body almost stands while a sleigh does not
// brake; without a sleigh in the scene, wheels always roll `forward`.
class SleighDirection : public Component {
 public:
  static inline bool canUpdateDirection = true;

  MovementDirrection Direction() const { return _currentDirrection; }
  void SwitchDirrection();

 private:
  void OnFrame() override;

  static constexpr float StandingSpeed = 0.5f;

  MovementDirrection _currentDirrection = MovementDirrection::forward;
  Ref<Body> _body2D;

  ENGINE_COMPONENT(SleighDirection, Component, Fields(_currentDirrection),
                   Operations(SwitchDirrection));
};

// Whether the wheel touches the road: anything whose tag holds "Road".
class SleighOnGround : public Component, public CollisionHandler {
 public:
  bool IsOnGround() const { return isOnGround; }

  bool isOnGround = false;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  ENGINE_COMPONENT(SleighOnGround, Component, Fields(isOnGround));
};

// Keeps its object at its first offset from its parent in the world, unturned, while the parent
// rolls.
class SleighFixRotation : public Component {
 public:
  Vec3 dirrectionFromParrent{1, 1, 1};

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  ENGINE_COMPONENT(SleighFixRotation, Component);
};

// Marks a runner's point for whoever lays out the runners: a sphere of `radius` and a square of
// side `boxSize` in `color`. The running app draws nothing of it.
class GizmoPoint : public Component {
 public:
  float radius = 0.02f;
  float boxSize = 1;
  Color color{0, 1, 1, 1};

 private:
  ENGINE_COMPONENT(GizmoPoint, Component, Fields(radius, boxSize, color));
};

// How one trail is drawn, and after which object.
struct SleighTrackSegmentDescriptor {
  Ref<SceneObject> _container;
  std::shared_ptr<engine::Material> _trailMaterial;
  float _maxTrackWidth = 1;
  Color _backgroundTrailColor = Color::White, _foregroundTrailColor = Color::White;
  int _backgroundTrailSortingOrder = 0, _foregroundTrailSortingOrder = 0;
  Ref<SceneObject> _ForwardFrontPos, _ForwardBackPos, _BackwardFrontPos, _BackwardBackPos;

  SleighTrackSegmentDescriptor& SetContainer(Ref<SceneObject> container);
  SleighTrackSegmentDescriptor& SetMaterial(std::shared_ptr<engine::Material> material);
  SleighTrackSegmentDescriptor& SetTrackWidth(float width);
  SleighTrackSegmentDescriptor& SetColors(Color background, Color foreground);
  SleighTrackSegmentDescriptor& SetSortingOrder(int background, int foreground);
  SleighTrackSegmentDescriptor& SetForwardPoints(Ref<SceneObject> front, Ref<SceneObject> back);
  SleighTrackSegmentDescriptor& SetBackwardPoints(Ref<SceneObject> front, Ref<SceneObject> back);
};

// One trail: it follows its wheel while it is drawn, and lies where it was left once cut.
class SleighTrackSegment : public Component {
 public:
  void CreateSegment(const SleighTrackSegmentDescriptor& descriptor,
                     Callback<SleighTrackSegment&> onAway);
  void ForwardMove();
  void BackwardMove();
  // Lets the trail lie, and calls `onAway` once it is farther than `distance` from `from`.
  void DestroyWhenAway(float distance, Ref<SceneObject> from);

  Ref<SceneObject> FrontLine() const { return _FrontPointTrack; }
  Ref<SceneObject> BackLine() const { return _BackPointTrack; }

 private:
  Ref<SceneObject> MakeLine(const char* name, Color color, int order);
  void Place(const Ref<SceneObject>& front, const Ref<SceneObject>& back);
  Task<> CheckDistance(float distance, Ref<SceneObject> from);

  static constexpr float PointSpacing = 0.4f;
  static constexpr float LeastCheckSeconds = 3, MostCheckSeconds = 7;
  static inline int _segmentsCounter = 0;

  Ref<SceneObject> _FrontPointTrack, _BackPointTrack;
  Callback<SleighTrackSegment&> _OnAway;
  SleighTrackSegmentDescriptor _descr;
  Ref<engine::TrailRenderer> _trail1, _trail2;
  Ref<engine::ParentConstraint> _parentConstraint;
  bool _away = false;

  ENGINE_COMPONENT(SleighTrackSegment, Component);
};

// On a wheel: draws its trails. The wheel activator fills it in before its first frame.
class SleighTrack : public Component {
 public:
  float TrackWidth = 2;
  Ref<SceneObject> ForwardFrontPoint, ForwardBackPoint, BackwardFrontPoint, BackwardBackPoint;
  std::shared_ptr<engine::Material> TrailMaterial;
  Color BackgroundTrailColor = Color::White, ForegroundTrailColor = Color::White;
  int BackgroundSortingOrder = 0, ForegroundSortingOrder = 0;

  // The trail being drawn, if any.
  Ref<SleighTrackSegment> CurrentSegment() const { return _currentSegment; }

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void CutSegment();

  static constexpr float AirborneBeforeCut = 0.1f;

  float _destroyDistance = 20;
  float _airborne = 0;
  SleighTrackSegmentDescriptor _segmentDescriptor;
  Ref<SleighOnGround> _sleighOnGround;
  Ref<SleighDirection> _sleighDirection;
  Ref<SleighTrackSegment> _currentSegment;
  MovementDirrection _lastDirection = MovementDirrection::forward;

  ENGINE_COMPONENT(SleighTrack, Component,
                   Fields(_destroyDistance, TrackWidth, ForwardFrontPoint, ForwardBackPoint,
                          BackwardFrontPoint, BackwardBackPoint, TrailMaterial,
                          BackgroundTrailColor, ForegroundTrailColor, BackgroundSortingOrder,
                          ForegroundSortingOrder));
};

}  // namespace Cars
