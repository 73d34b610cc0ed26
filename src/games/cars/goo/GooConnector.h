// Joins two mud strings into one long one, held together in the middle of its outer ends (A's
// start and B's end), which tears once those are `_breakDistance` apart. The torn halves snap to
// their outer ends and wait there: A for the car's rear wheel, B for the road. When either half
// goes home, both do, and the pair joins again.
#pragma once

#include "engine/Engine.h"

namespace Cars {

class GooSegment;

class GooConnector : public Component {
 public:
  void Break();
  void ResetSignal(GooSegment& segment);
  void ShowParticle();

  float distance = 0;
  bool isBreaked = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void HalfAHome();
  void HalfBHome();

  Ref<GooSegment> _SegmentA, _SegmentB;
  float _breakDistance = 20;
  float _widthDivisionFactor = 2;
  Ref<SceneObject> _unstickParticle;

  ENGINE_COMPONENT(GooConnector, Component,
                   Fields(_SegmentA, _SegmentB, _breakDistance, _widthDivisionFactor,
                          _unstickParticle),
                   Operations(Break, ShowParticle));
};

// Slows the car once each time its mud string grabs it.
class GooSlowdownCar : public Component {
 public:
  void SlowDownCar();

  float slowDownMultiplier = 0.5f;

 private:
  void OnFrame() override;

  Ref<GooSegment> _gooSegment;
  bool _isSlowedDown = false;

  ENGINE_COMPONENT(GooSlowdownCar, Component, Fields(_gooSegment, slowDownMultiplier),
                   Operations(SlowDownCar));
};

}  // namespace Cars
