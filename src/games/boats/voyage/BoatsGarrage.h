// The garage of a port, with its door at the water's edge. In the departure port the voyage
// starts here: the boat waits behind the closed door, the door opens, the boat runs out to its
// sailing line, the door closes behind it, and the child takes over.
//
// From the garage's first frame: 0.5 s the boat shows and the door opens; 1.5 s the boat runs
// out and the door closes; 2.5 s the start button and the hero's eyes; 3.5 s the child may touch
// the boat.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Boats {

class BoatDragShared;

class BoatsGarrage : public Component {
 public:
  static constexpr const char* _garageOpen = "Garage_Open";
  static constexpr const char* _garageClose = "Garage_Close";
  static constexpr float InitializeDelay = 0.5f;
  static constexpr float DoorOpenTime = 1;

  void InitializeBoatFromGarrage();

 private:
  void OnFirstFrame() override;
  Task<> Select(Ref<BoatDragShared> boat);
  void OnRunComplete();

  Event<> _onOpen;
  Ref<SceneObject> _boatRunPosition;
  Ref<Animator> _garageDoor;
  Ref<SceneObject> _wall;

  ENGINE_COMPONENT(BoatsGarrage, Component, Fields(_onOpen, _boatRunPosition, _garageDoor, _wall),
                   Operations(InitializeBoatFromGarrage));
};

}  // namespace Boats
