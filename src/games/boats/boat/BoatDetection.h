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

// The plain area: tells the scene when the boat comes in and goes out.
class OnBoatDetected : public BoatDetection {
 public:
  bool boatIn = false;

 private:
  void OnBoatEnter(BoatDrag& boat) override {
    boatIn = true;
    _onBoatEnter();
  }
  void OnBoatExit(BoatDrag& boat) override {
    boatIn = false;
    _onBoatExit();
  }

  Event<> _onBoatEnter, _onBoatExit;

  ENGINE_COMPONENT(OnBoatDetected, BoatDetection, Fields(_onBoatEnter, _onBoatExit));
};

}  // namespace Boats
