// The planes' own small pieces of the yard and the flight: the flight world's hangar with its
// animated door, the watcher of a garage's scrolling row, and the width of a plane's line.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/planes/vehicles/PlaneHangar.h"

namespace Planes {

// A hangar of the flight world, whose door opens for a plane to roll out and closes behind it.
class PlanesGarageNew : public Component, public IPlaneHangar {
 public:
  static constexpr const char* OpenState = "GarageDoorOpen";
  static constexpr const char* CloseState = "GarageDoorClose";

  void OpenGate();
  void CloseGate();
  Ref<SortingGroup> DoorSorting() const { return _doorSorting; }
  void SetDoorSorting(Ref<SortingGroup> sorting) { _doorSorting = sorting; }
  Ref<SortingGroup> DoorSortingGroup() const override { return _doorSorting; }

 private:
  Ref<Animator> _gate;
  Ref<SortingGroup> _doorSorting;

  ENGINE_COMPONENT(PlanesGarageNew, Component, Fields(_gate, _doorSorting),
                   Operations(OpenGate, CloseGate));
};

// Remembers where a garage's row of planes was scrolled to.
class PlanesListAnimator : public Component {
 public:
  void Initialize() { _isInitialized = true; }
  void OnScrollValueChange();
  float LastNormalizedPosition() const { return _lastNormalizedPosition; }

  Ref<ScrollView> planesListRect;

 private:
  float _lastNormalizedPosition = 0;
  bool _isInitialized = false;

  ENGINE_COMPONENT(PlanesListAnimator, Component, Fields(planesListRect),
                   Operations(Initialize, OnScrollValueChange));
};

// The width of a plane's line: the portal of the sky widens and narrows it.
class PlaneLineRenderer : public Component {
 public:
  void TweenWidth(float scale, float duration);
  void TweenResetWidth(float duration) { TweenWidth(_initialWidthMultiplier, duration); }
  void IncreaseLineRenderer();
  void ResetLineRenderer();

 private:
  void OnCreate() override;
  void OnDisable() override { _widthTween.Kill(); }

  Ref<LineRenderer> _lineRenderer;
  float _pointWidthMultiplier = 1;
  float _initialWidthMultiplier = 1;
  Tween _widthTween;

  ENGINE_COMPONENT(PlaneLineRenderer, Component, Fields(_lineRenderer, _pointWidthMultiplier),
                   Operations(IncreaseLineRenderer, ResetLineRenderer));
};

}  // namespace Planes
