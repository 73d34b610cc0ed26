// The belt of a tracked car: a closed band drawn through points around its wheels. In the garage a
// wheel of another size pushes that wheel's belt points out or in; on a track the points ride with
// their wheels on the springs, the band's two ends stay joined, and its tread runs with the wheels.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "games/cars/car/CarView.h"

namespace engine {
class Material;
class Renderer;
class Ribbon;
class WheelJoint;
}  // namespace engine

namespace Cars {

class CarWheel;

// The belt points around one wheel, or around an idler between the front and the rear wheel.
struct TrackAttributes {
  WheelPosition position = WheelPosition::Front;
  std::vector<Ref<SceneObject>> oneSidePoints;
  // Where the points are scaled from.
  Ref<SceneObject> pointsParent;
  // None for an idler.
  Ref<SceneObject> wheel;
  bool isMiddleWheel = false;

  ENGINE_RECORD(TrackAttributes,
                Fields(position, oneSidePoints, pointsParent, wheel, isMiddleWheel));
};

// Keeps objects at the offsets from this one that they had when it measured them: on a wheel, its
// belt points, which so ride up and down with the wheel.
class FixPositions : public Component {
 public:
  bool isLocal = false;
  bool canUpdate = true;

  // Measures the offsets anew and lets them be kept.
  void SetNewOffset();

 private:
  void OnFirstFrame() override { Measure(); }
  void OnPhysicsStep() override;
  void Measure();

  std::vector<Ref<SceneObject>> _fixedObjects;
  std::vector<Vec3> _startOffsets;

  ENGINE_COMPONENT(FixPositions, Component, Fields(isLocal, canUpdate, _fixedObjects),
                   Operations(SetNewOffset));
};

// Refits the belt when a wheel of another size goes on: the points around that wheel move away from
// or towards its centre by the size's share, without growing themselves. The idlers between the
// wheels follow the larger of the front and rear change on a car without a middle wheel. The
// keepers on the wheels hold the points in a race and let go of them in the garage.
class FixSizeTrack : public Component {
 public:
  std::vector<TrackAttributes> trackAttributeses;
  bool hasMiddleWheel = false;
  // The wheel spots hand on half their wheel's share.
  bool shouldCutByTwo = false;
  // The belt's back side, whose widths grow with the wheels; optional.
  Ref<engine::Ribbon> lineRendererOfBgPoints;

  void SetNewPointsPositionByWheelSize(WheelPosition currentPosition, float delta);
  void SetNewTrackSize(TrackAttributes& track, float delta);
  void SwitchOnFixPosition();
  void SwitchOffFixPosition();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Unsubscribe();
  void StopKeepers();

  std::vector<Ref<FixPositions>> _fixPositionses;
  bool _keepersFound = false, _subscribed = false;
  bool _isBackWheelSet = false, _isFrontWheelSet = false;
  float _backWheelDelta = 0, _frontWheelDelta = 0;
  float _defoultBgPointsWidthStart = 0, _defoultBgPointsWidthEnd = 0;
  Tween _switchOff;

  ENGINE_COMPONENT(FixSizeTrack, Component,
                   Fields(trackAttributeses, hasMiddleWheel, shouldCutByTwo,
                          lineRendererOfBgPoints),
                   Operations(SwitchOnFixPosition, SwitchOffFixPosition));
};

// Joins the belt's two ends halfway between two points, after everything else has moved.
class FixTrack : public Component {
 public:
  bool isLocal = false;
  Ref<SceneObject> point1, point2, startPoint, endPoint;

 private:
  void OnLateFrame() override;

  Vec3 _middlePoint{0};

  ENGINE_COMPONENT(FixTrack, Component, Fields(isLocal, point1, point2, startPoint, endPoint));
};

// On the car: runs the belt's tread with the wheels while it drives a track. Let go of the pedals,
// the wheels coast down together.
class MoveTrack : public Component {
 public:
  std::vector<Ref<engine::Renderer>> tracks;
  std::shared_ptr<engine::Material> trackMaterial;
  std::vector<Ref<engine::WheelJoint>> wheels;
  float moveOffset = 0.01f;

  void SetOnRoad();
  void DisableTrack();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Task<> Scroll();
  void Step();

  Ref<CarWheel> _carWheel;
  Task<> _trackRoutine;
  float _maxSpeed = 1;
  bool _subscribed = false;

  ENGINE_COMPONENT(MoveTrack, Component, Fields(tracks, trackMaterial, wheels, moveOffset),
                   Operations(SetOnRoad, DisableTrack));
};

}  // namespace Cars
