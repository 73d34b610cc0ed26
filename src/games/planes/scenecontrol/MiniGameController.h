// A place of the world that holds a small game. While the plane is inside, its enter button shows;
// entering flashes the screen, parks the plane, and gives the view to the zone's camera target;
// leaving puts the plane back at the exit point and raises `_onMinigameExit` (which the scene wires
// to the vehicle data, so that the camera follows the plane again).
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"

namespace Planes {

class MiniGameController : public Component, public TriggerHandler {
 public:
  void Init();
  void Exit();
  void EnableEnterButton();
  void DisableEnterButton();
  void EnableExitButton();
  void DisableExitButton();
  void GetButtonComponents();
  bool IsInMinigame() const { return _isInMinigame; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnCreate() override { _mainCollider = GetComponent<BoxCollider>(); }
  void OnFirstFrame() override;

  static constexpr float CameraZ = -10;

  Ref<SceneObject> _cameraTarget;
  float _minigameFov = 40;
  float _zoomDuration = 1;
  // Where the plane comes back, from the zone's place.
  Vec2 _planeExitOffset{0};
  Ref<SceneObject> _buttonEnterObject;
  Ref<Button> _minigameEnterButton;
  Ref<SceneObject> _buttonExitObject;
  Ref<Button> _minigameExitButton;
  Event<> _onMinigameInit;
  Event<> _onMinigameExit;
  Ref<SceneObject> _planeObject;
  bool _isInMinigame = false;
  Ref<BoxCollider> _mainCollider;

  ENGINE_COMPONENT(MiniGameController, Component,
                   Fields(_cameraTarget, (_minigameFov, Between(1, 179)),
                          (_zoomDuration, AtLeast(0)), _planeExitOffset, _buttonEnterObject,
                          _buttonExitObject, _onMinigameInit, _onMinigameExit),
                   Operations(Init, Exit));
};

}  // namespace Planes
