// Lays a collider over the scene while a screen is open, so that a touch meant for the screen
// reaches nothing behind it. It comes on and goes off after delays of its own, so that a screen
// that closes and another that opens do not let a touch slip through between them: each request
// waits on its own, and the last to come due decides.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/colliders/Collider.h"

namespace Spellnook::UI::Components {

class TouchInputStateSwitcher : public Component {
 public:
  void EnableTouchBlocker();
  void DisableTouchBlocker();
  // Only when the app has no screen open any more.
  void DisableTouchBlockerOnNoScreen();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { DisableTouchBlocker(); }
  void OnDestroy() override;
  void SetBlocking(bool blocking);

  Ref<Collider> _touchBlocker;
  // In real seconds: a paused game still opens screens.
  float _delayToEnable = 0, _delayToDisable = 0;
  Tween _enableTween, _disableTween;

  ENGINE_COMPONENT(TouchInputStateSwitcher, Component,
                   Fields(_touchBlocker, (_delayToEnable, AtLeast(0)),
                          (_delayToDisable, AtLeast(0))),
                   Operations(EnableTouchBlocker, DisableTouchBlocker,
                              DisableTouchBlockerOnNoScreen));
};

}  // namespace Spellnook::UI::Components
