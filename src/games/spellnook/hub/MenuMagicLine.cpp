/*
 * Lights the hall for the magic-lines wand with two components that start and stop on the same
 * signals. MenuMagicLine replays a ready-made animation and tells its listeners when to start and
 * stop. MenuDrawLine moves its object with the first touch and lets a trail and particles draw
 * behind it. Both sleep as inactive objects between wands and go inactive again a short delay
 * after the hero's animation ends.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/hero/HeroSignals.h"

using namespace Spellnook;

// The magic-lines wand's ribbon of light, which draws itself across the hall.
class MenuMagicLine : public Component {
 public:
  void InitObject() {
    Object().SetActive(true);
    if (_animator) {
      _animator->SetEnabled(true);
      // Sends the animation back to its beginning, or a second wand would pick it up where the
      // first one stopped.
      _animator->Rebind();
    }
    MagicLineStart();
  }

  // Asked at the end of every reaction, drawn or not.
  void DisableObject() {
    // Raised before the check below, so listeners also hear a stop when no line was started and
    // have to cope with that.
    MagicLineStop();
    if (!Object().IsActiveSelf()) return;
    // A repeated end signal starts the wait again instead of hiding the line twice.
    _delayedCallTween.Kill();
    _delayedCallTween = Tweens::DelayedCall(_disableCallDelay, this, [this] {
      Object().SetActive(false);
      if (_animator) _animator->SetEnabled(false);
    });
  }

  Event<> MagicLineStart, MagicLineStop;

 private:
  void OnFirstFrame() override {
    Object().SetActive(false);
    if (_animator) _animator->SetEnabled(false);
    // The signals still reach the handlers while the object is inactive, so InitObject can switch
    // it back on.
    Signals::Get<MagicWandEnableMagicLinesSignal>().AddListener(this, &MenuMagicLine::InitObject);
    Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuMagicLine::DisableObject);
  }
  void OnDestroy() override {
    _delayedCallTween.Kill();
    Signals::Get<MagicWandEnableMagicLinesSignal>().RemoveListener(this,
                                                                   &MenuMagicLine::InitObject);
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuMagicLine::DisableObject);
  }

  Ref<Animator> _animator;
  float _disableCallDelay = 0.2f;
  Tween _delayedCallTween;

  ENGINE_COMPONENT(MenuMagicLine, Component,
                   Fields(_animator, (_disableCallDelay, AtLeast(0)), MagicLineStart,
                          MagicLineStop),
                   Operations(InitObject, DisableObject));
};

namespace Spellnook::Gameplay::Menu {

// With the magic-lines wand, a glowing trail follows the child's first finger.
class MenuDrawLine : public Component {
 public:
  void InitObject() {
    Object().SetActive(true);
    _canDraw = true;
  }

  void DisableObject() {
    if (!Object().IsActiveSelf()) return;
    _delayedCallTween.Kill();
    // Until the delay is over the finger can go on drawing.
    _delayedCallTween = Tweens::DelayedCall(_disableCallDelay, this, [this] {
      Object().SetActive(false);
      _canDraw = false;
      // A finger may still be down when the object goes inactive, and its lifting would then go
      // unseen here. Stopping the effect now means the next wand draws nothing until a new touch
      // begins.
      DisableDrawingLineEffect();
    });
  }

  bool CheckTouch() {
    if (Input::TouchCount() == 0) return false;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
      // The object moves to the finger before the trail is cleared and starts to draw. In the
      // other order a streak would run across the hall from the end of the last stroke to the new
      // touch.
      TouchToScreen();
      EnableDrawingLineEffect();
    }
    // A touch the system takes away leaves the trail drawing.
    if (touch.phase == TouchPhase::Ended) DisableDrawingLineEffect();
    // Also true in the frame the finger lifts, so the object is still brought to its last point.
    return true;
  }

  void TouchToScreen() {
    if (SpellnookMainCamera::Instance)
      Object().SetPosition(SpellnookMainCamera::Instance->GetTouchWorldPosition());
  }

  void EnableDrawingLineEffect() {
    if (_lineParticle) _lineParticle->Play();
    if (_lineTrail) {
      // Drops what is left of the previous stroke, so the two are not joined.
      _lineTrail->Clear();
      _lineTrail->SetEmitting(true);
    }
  }

  void DisableDrawingLineEffect() {
    if (_lineParticle) _lineParticle->Stop();
    // The trail stops growing but is not cleared, so the stroke already drawn is not wiped out at
    // once.
    if (_lineTrail) _lineTrail->SetEmitting(false);
  }

  void ReleaseTouchScreen() { DisableDrawingLineEffect(); }

 private:
  void OnFirstFrame() override {
    Object().SetActive(false);
    Signals::Get<MagicWandEnableMagicLinesSignal>().AddListener(this, &MenuDrawLine::InitObject);
    Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuDrawLine::DisableObject);
  }
  void OnFrame() override {
    // CheckTouch stands first because it also starts and stops the effect; behind _canDraw it
    // would be skipped whenever drawing is off.
    if (CheckTouch() && _canDraw) TouchToScreen();
  }
  void OnDestroy() override {
    _delayedCallTween.Kill();
    Signals::Get<MagicWandEnableMagicLinesSignal>().RemoveListener(this, &MenuDrawLine::InitObject);
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuDrawLine::DisableObject);
  }

  Ref<ParticleSystem> _lineParticle;
  Ref<TrailRenderer> _lineTrail;
  bool _canDraw = false;
  float _disableCallDelay = 0.2f;
  Tween _delayedCallTween;

  ENGINE_COMPONENT(MenuDrawLine, Component,
                   Fields(_lineParticle, _lineTrail, (_disableCallDelay, AtLeast(0))),
                   Operations(InitObject, DisableObject, EnableDrawingLineEffect,
                              DisableDrawingLineEffect, ReleaseTouchScreen));
};

}  // namespace Spellnook::Gameplay::Menu
