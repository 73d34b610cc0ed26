// Small pieces of the cars menus: items that bend when the list is flung, animators that keep
// their state while switched off, controls made touchable again, a rating text that names the
// store of the device, and the other platform's holder of push notifications.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/curves/Curve.h"

namespace engine {
class Graphic;
class ScrollView;
class Selectable;
class Text;
}  // namespace engine

namespace Cars {

// An item that swings one way when its list is flung fast enough, and straightens again. Its
// animator has the flag `IsMoved` and the number `Bend`, for which 0.5 is upright. Each kind says
// where the list's speed comes from.
class SwipeBendBase : public Component {
 public:
  virtual void StartBendTween();
  virtual void UpdateVelocity();
  void SetMovedBool();
  void SetIsMoved(bool value);
  void ConfigureTweenValues();
  void SetCurrentBend();
  void BendTweenUpdate();

  bool IsMoved() const { return _isMoved; }
  float CurrentBend() const { return _currentBend; }
  float ScrollVelocity() const { return _scrollVelocity; }
  void SetScrollVelocity(float velocity) { _scrollVelocity = velocity; }

 protected:
  void OnCreate() override { _animator = GetComponent<Animator>(); }
  void OnFrame() override;
  void OnDisable() override { _bendTween.Kill(); }

  float _scrollVelocity = 0;
  float _minScrollVelocity = 500;
  float _maxBendDuration = 1.1f;
  float _bendSmoothMultiplier = 20;
  Curve _easingCurve;
  std::string _isMovedBool = "IsMoved", _bendFloat = "Bend";

  Tween _bendTween;
  float _bendTime = 0, _bendDirection = 1, _currentBend = 0.5f;
  bool _isMoved = false;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(SwipeBendBase, Component,
                   Fields(_scrollVelocity, (_minScrollVelocity, AtLeast(0)),
                          (_maxBendDuration, AtLeast(0.01)), (_bendSmoothMultiplier, AtLeast(0)),
                          _easingCurve, _isMovedBool, _bendFloat));
};

// Bends by the horizontal speed of the list it lies in.
class SwipeBendSelection : public SwipeBendBase {
 public:
  void UpdateVelocity() override;

 private:
  Ref<engine::ScrollView> _scrollRect;

  ENGINE_COMPONENT(SwipeBendSelection, SwipeBendBase, Fields(_scrollRect));
};

// Bends by a speed that it is handed; the speed is forgotten `_minBendDuration` after a bend
// starts.
class SwipeBendMainMenu : public SwipeBendBase {
 public:
  void StartBendTween() override;
  void UpdateVelocity() override {}
  // For scene events: a fling of `share` times `_velocityMultiplier`.
  void Fling(float share) { _scrollVelocity = share * _velocityMultiplier; }

 private:
  Task<> ForgetVelocity();

  float _minBendDuration = 0.5f;
  float _velocityMultiplier = 5000;
  Task<> _forget;

  ENGINE_COMPONENT(SwipeBendMainMenu, SwipeBendBase,
                   Fields((_minBendDuration, AtLeast(0)), _velocityMultiplier), Operations(Fling));
};

// Lets the object's animator hold its state while the object is off, so that it goes on where it
// stood when it comes back.
class KeepAnimatorState : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { Rebind(); }
  void OnDisable() override { Rebind(); }
  void Rebind();

  Ref<Animator> _animator;

  ENGINE_COMPONENT(KeepAnimatorState, Component);
};

// The same, for an animator that may come later than the keeper: it is sought at each switch.
class AnimatorKeeper : public Component {
 private:
  void OnEnable() override { Keep(); }
  void OnDisable() override { Keep(); }
  void Keep();

  Ref<Animator> m_Animator;

  ENGINE_COMPONENT(AnimatorKeeper, Component);
};

// Whenever it is switched on, its buttons take taps again and its pictures and texts touches.
class ResetInteractable : public Component {
 private:
  void OnEnable() override;

  std::vector<Ref<engine::Selectable>> buttons;
  std::vector<Ref<engine::Graphic>> images, texts;

  ENGINE_COMPONENT(ResetInteractable, Component, Fields(buttons, images, texts));
};

// A rating question that names the store this device buys from.
class SwitchTextAppStore : public Component {
 public:
  void MakeLocolizeStore();
  static std::string ForThisStore(std::string text);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override { MakeLocolizeStore(); }

  Ref<engine::Text> _text;
  std::string term = "rate_question_rate_app";
  std::string _translatedText;

  ENGINE_COMPONENT(SwitchTextAppStore, Component, Fields(_text, term),
                   Operations(MakeLocolizeStore));
};

// Holds the other platform's push notifications; here it holds nothing. There is one for the
// whole run, surviving scene loads: a later one goes with its object.
class iOSPushNotifications : public Component {
 public:
  static inline Ref<iOSPushNotifications> instance;

 private:
  void OnCreate() override;

  ENGINE_COMPONENT(iOSPushNotifications, Component);
};

}  // namespace Cars
