// An area that reacts when the boat of the voyage sails into it, stays in it and leaves it: an
// island's landing, a change of sky, a current. Other boats, toys, and the boat before its voyage
// or once the child has left by the back button, raise nothing.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace Boats {

class BoatDrag;

class BoatDetection : public Component, public TriggerHandler {
 public:
  // The boat on `other`, kept in `_boat`; whether it is the voyage's boat, still sailing.
  bool IsActiveBoat(Collider& other);

 protected:
  void OnCreate() override;
  virtual void OnBoatEnter(BoatDrag& boat) {}
  virtual void OnBoatStay(BoatDrag& boat) {}
  virtual void OnBoatExit(BoatDrag& boat) {}

  Ref<BoatDrag> _boat;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (IsActiveBoat(other)) OnBoatEnter(*_boat);
  }
  void OnTriggerStay(Collider& other) override {
    if (IsActiveBoat(other)) OnBoatStay(*_boat);
  }
  void OnTriggerExit(Collider& other) override {
    if (IsActiveBoat(other)) OnBoatExit(*_boat);
  }

  ENGINE_COMPONENT(BoatDetection, Component);
};

// The plain area: tells the scene when the boat comes in and goes out. An island's landing may
// widen its box while the boat is in it, so a boat on the edge does not flicker in and out.
class OnBoatDetected : public BoatDetection {
 public:
  bool boatIn = false;
  Event<>& OnEnter() { return _onBoatEnter; }
  Event<>& OnExit() { return _onBoatExit; }

  static constexpr float WidenedShare = 1.1f;

 private:
  void OnCreate() override;
  void OnBoatEnter(BoatDrag& boat) override;
  void OnBoatExit(BoatDrag& boat) override;

  bool _boxSizing = false;
  Event<> _onBoatEnter, _onBoatExit;
  Ref<BoxCollider> _box;
  float _sizeX = 0;

  ENGINE_COMPONENT(OnBoatDetected, BoatDetection, Fields(_boxSizing, _onBoatEnter, _onBoatExit));
};

}  // namespace Boats
