// Components that make one setting when their scene opens or their operation is called.
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/physics/colliders/Collider.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/OpenBook.h"

namespace Common {

// The engine paces frames by its own clock, whatever the display's rate.
class TargetFrameSetter : public Component {
  void OnCreate() override { Application::SetFrameRate(FramesPerSecond); }

  static constexpr int FramesPerSecond = 60;

  ENGINE_COMPONENT(TargetFrameSetter, Component);
};

class MultiTouchStateSetter : public Component {
  void OnCreate() override { Input::SetMultiTouchEnabled(_state); }

  bool _state = false;

  ENGINE_COMPONENT(MultiTouchStateSetter, Component, Fields(_state));
};

class CanvasCameraSetter : public Component {
  void OnFirstFrame() override { SetCamera(); }
  void SetCamera() { _canvas->SetCamera(Camera::Main()); }

  Ref<Canvas> _canvas;

  ENGINE_COMPONENT(CanvasCameraSetter, Component, Fields(_canvas), Operations(SetCamera));
};

// Its object is for the penguin's book only.
class CameraDisablerInPlayerByNuboGame : public Component {
  void OnCreate() override { Object().SetActive(OpenBook::IsNubo); }

  ENGINE_COMPONENT(CameraDisablerInPlayerByNuboGame, Component);
};

// Tells the next scene's voice-over whether the child comes from a menu.
class IsPreviousSceneMenuSetter : public Component {
  void OnFirstFrame() override { UserPreferences::Instance()->IsPreviousSceneMenu = _isOnMenu; }

  bool _isOnMenu = false;

  ENGINE_COMPONENT(IsPreviousSceneMenuSetter, Component, Fields(_isOnMenu));
};

class CurrentMenuStateSetter : public Component {
  void Set(bool state) { UserPreferences::Instance()->IsFromMainMenu = state; }

  ENGINE_COMPONENT(CurrentMenuStateSetter, Component, Operations(Set));
};

// Switches an animator together with itself, which then goes on where it stopped.
class AnimationStateSaver : public Component {
  void OnEnable() override { SwitchAnimatorState(true); }
  void OnDisable() override { SwitchAnimatorState(false); }
  void OnFirstFrame() override { _animator->SetKeepsStateWhenInactive(true); }

  void SwitchAnimatorState(bool value) {
    if (_animator) _animator->SetEnabled(value);
  }

  Ref<Animator> _animator;

  ENGINE_COMPONENT(AnimationStateSaver, Component, Fields(_animator),
                   Operations(SwitchAnimatorState));
};

// Starts an animator, the first time only.
class PresentAnimationPlay : public Component {
  void Play() {
    if (!std::exchange(_isPlayed, true)) _animator->SetEnabled(true);
  }

  Ref<Animator> _animator;
  bool _isPlayed = false;

  ENGINE_COMPONENT(PresentAnimationPlay, Component, Fields(_animator), Operations(Play));
};

class ColliderToggler : public Component {
  void EnableCollider() { Target()->SetEnabled(true); }
  void DisableCollider() { Target()->SetEnabled(false); }
  Ref<Collider> Target() const { return _collider ? _collider : GetComponent<Collider>(); }

  Ref<Collider> _collider;

  ENGINE_COMPONENT(ColliderToggler, Component, Fields(_collider),
                   Operations(EnableCollider, DisableCollider));
};

// Has no effect: the attribution id is read where it is needed.
class AttributionIdSetter : public Component {
  ENGINE_COMPONENT(AttributionIdSetter, Component);
};

}  // namespace Common
