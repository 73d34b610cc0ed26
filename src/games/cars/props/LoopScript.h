// The loop-the-loop: it takes a car that comes in moving right, carries it round on its two
// colliders, with the camera close behind, and gives the child the car back at its exit. Zones of
// the loop call its operations.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/view/Camera.h"

namespace Vehicles {
class Sound;
}

namespace Cars {

class CarWheel;

class LoopScript : public Component {
 public:
  void EnterLoop();
  void ChangeCollider();
  void ExitLoop();
  void PlayHeroSound();

  bool InLoop() const { return _inLoop; }
  // Whether a loop has a car in it now.
  static bool AnyInLoop() { return _carsInLoops > 0; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SetInLoop(bool inLoop);
  Task<> ClampCamera();
  Ref<CarWheel> Car();

  Ref<Collider> firstPc, secondPc;
  Ref<CarWheel> _car;
  Ref<Camera> _camera;
  Task<> _clampCamera;
  Ref<Vehicles::Sound> _heroSound;
  bool _inLoop = false;
  static inline int _carsInLoops = 0;

  ENGINE_COMPONENT(LoopScript, Component, Fields(firstPc, secondPc),
                   Operations(EnterLoop, ChangeCollider, ExitLoop, PlayHeroSound));
};

}  // namespace Cars
