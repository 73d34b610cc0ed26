// The moments inside the hero's animations that the hall answers: each behaviour sits on a state
// of a machine and raises one signal when the state is entered or left. Those with a `_delay`
// raise it that many real seconds after the entry, even when the state was left meanwhile; the
// delay is not cancelled by a second entry either, so each entry raises once.
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroInScene.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook::Animations {

// Raises on entry, after `_delay` seconds.
class Delayed : public StateBehaviour {
 public:
  // With no delay the signal goes out inside this very call. Otherwise each entry starts its own
  // delayed call and keeps no handle to it: with `_delay` 0.5, entries at 0 and 0.3 seconds raise
  // at 0.5 and 0.8.
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
    if (_delay <= 0) return Raise();
    Tweens::DelayedCall(_delay, this, [this] { Raise(); });
  }

 protected:
  // Runs when the delay is over, so an override that reads fields or positions gets them as they
  // are then, not as they were on entry.
  virtual void Raise() = 0;

  float _delay = 0;
};

// Has no `ENGINE_TYPE` of its own: a named class derives from each use and registers itself, with
// `StateBehaviour` given as the base. The same holds for `OnEnter` and `OnExit` below.
template <class Signal>
class DelayedOnEnter : public Delayed {
  void Raise() override { Signals::Get<Signal>().Dispatch(); }
};

// Raises its signal at once, on entry or on leaving.
template <class Signal>
class OnEnter : public StateBehaviour {
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
    Signals::Get<Signal>().Dispatch();
  }
};
template <class Signal>
class OnExit : public StateBehaviour {
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
    Signals::Get<Signal>().Dispatch();
  }
};

}  // namespace Spellnook::Animations

namespace Spellnook::Animations::MagicWand {

// `##` pastes the name into both the class and the signal: `Balloons` gives
// `AnimatorMagicWandEnableBalloons`, which raises `MagicWandEnableBalloonsSignal`. A new effect
// therefore needs its signal declared under exactly that pattern.
#define SPELLNOOK_WAND_EFFECT(Name)                                                            \
  class AnimatorMagicWandEnable##Name : public DelayedOnEnter<MagicWandEnable##Name##Signal> { \
    ENGINE_TYPE(AnimatorMagicWandEnable##Name, StateBehaviour, Fields(_delay));                \
  };
SPELLNOOK_WAND_EFFECT(Balloons)
SPELLNOOK_WAND_EFFECT(Bubbles)
SPELLNOOK_WAND_EFFECT(Butterflies)
SPELLNOOK_WAND_EFFECT(Fireworks)
SPELLNOOK_WAND_EFFECT(Frogs)
SPELLNOOK_WAND_EFFECT(Ghosts)
SPELLNOOK_WAND_EFFECT(Hurricane)
SPELLNOOK_WAND_EFFECT(MagicLines)
#undef SPELLNOOK_WAND_EFFECT

}  // namespace Spellnook::Animations::MagicWand

namespace Spellnook::Animations::Hero {

// `HeroMagicWands` hears this end and hides the wand 0.2 seconds later, so with `_delay` 1 the
// wand goes 1.2 seconds after the entry.
class AnimatorHeroAnimationEndOnEnter : public DelayedOnEnter<HeroAnimationEndSignal> {
  ENGINE_TYPE(AnimatorHeroAnimationEndOnEnter, StateBehaviour, Fields(_delay));
};
class AnimatorHeroAnimationEndOnExit : public OnExit<HeroAnimationEndSignal> {
  ENGINE_TYPE(AnimatorHeroAnimationEndOnExit, StateBehaviour);
};
// `Delayed` works on entry only, so the leaving side carries its own delay. The lambda captures
// nothing, so it uses no field of the behaviour when it runs later.
class AnimatorHeroChangeDefaultColorOnExit : public StateBehaviour {
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
    auto raise = [] { Signals::Get<HeroChangeToDefaultColorSignal>().Dispatch(); };
    if (_delay <= 0) return raise();
    Tweens::DelayedCall(_delay, this, raise);
  }
  float _delay = 0;
  ENGINE_TYPE(AnimatorHeroChangeDefaultColorOnExit, StateBehaviour, Fields(_delay));
};
class AnimatorHeroChangeRandomColorOnEnter : public DelayedOnEnter<HeroChangeToRandomColorSignal> {
  ENGINE_TYPE(AnimatorHeroChangeRandomColorOnEnter, StateBehaviour, Fields(_delay));
};
class AnimatorHeroDropAfterAnimationEndOnEnter
    : public DelayedOnEnter<HeroDropAfterAnimationEndSignal> {
  ENGINE_TYPE(AnimatorHeroDropAfterAnimationEndOnEnter, StateBehaviour, Fields(_delay));
};

class AnimatorHeroEnableWandOnEnter : public Delayed {
  void Raise() override {
    // The doors go off before the wand shows. `HeroMagicWands::EnableWand` also calls off a
    // put-away still pending, so a wand shown within 0.2 seconds of the last spell's end stays in
    // the hand.
    Signals::Get<ToggleDoorsStateSignal>().Dispatch(false);
    Signals::Get<EnableWandSignal>().Dispatch(_magicWandType);
  }
  // Picks only the wand in the hand; the magic itself comes from an `AnimatorMagicWandEnable...`
  // behaviour, so the two have to be set to match.
  MagicWandType _magicWandType = MagicWandType::RedWand;
  ENGINE_TYPE(AnimatorHeroEnableWandOnEnter, StateBehaviour, Fields(_delay, _magicWandType));
};

// The hall pans to the hero, wherever it stands when the delay is over.
class AnimatorHeroMoveMenuPannedScrollToPositionOnEnter : public Delayed {
  void Raise() override {
    if (!HeroInScene::Instance) return;
    Vec3 at = HeroInScene::Instance->Object().Position();
    at.z = 0;
    Signals::Get<MoveMenuPannedScrollToPositionSignal>().Dispatch(at, _scrollDuration,
                                                                  _enableScrollOnMovementComplete);
  }
  float _scrollDuration = 1;
  bool _enableScrollOnMovementComplete = true;
  ENGINE_TYPE(AnimatorHeroMoveMenuPannedScrollToPositionOnEnter, StateBehaviour,
              Fields(_delay, _scrollDuration, _enableScrollOnMovementComplete));
};

class AnimatorHeroPlayIceParticlesOnEnter : public OnEnter<HeroPlayIceParticlesSignal> {
  ENGINE_TYPE(AnimatorHeroPlayIceParticlesOnEnter, StateBehaviour);
};
class AnimatorHeroPlayMagicParticlesOnEnter : public OnEnter<HeroEnableMagicParticlesSignal> {
  ENGINE_TYPE(AnimatorHeroPlayMagicParticlesOnEnter, StateBehaviour);
};
class AnimatorHeroResetTouchTimerOnEnter : public OnEnter<HeroResetTouchTimerSignal> {
  ENGINE_TYPE(AnimatorHeroResetTouchTimerOnEnter, StateBehaviour);
};
// `HeroInScene` answers with `HandleHeroInMenu`, which sets the hero's place and size outright;
// raised before the entrance is over, it would make the hero jump.
class AnimatorHeroStartSceneAnimationEndOnExit : public OnExit<StartSceneAnimationEndSignal> {
  ENGINE_TYPE(AnimatorHeroStartSceneAnimationEndOnExit, StateBehaviour);
};

// The defaults form a pair: false here on entry, true from the behaviour below on leaving. The
// delay has to be shorter than the state: with `_delay` 2 and a state left after 1 second, the
// false would come after the true.
class AnimatorHeroToggleCanDragStateOnEnter : public Delayed {
  void Raise() override { Signals::Get<HeroToggleCanDragStateSignal>().Dispatch(_canDrag); }
  bool _canDrag = false;
  ENGINE_TYPE(AnimatorHeroToggleCanDragStateOnEnter, StateBehaviour, Fields(_delay, _canDrag));
};
class AnimatorHeroToggleCanDragStateOnExit : public StateBehaviour {
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
    Signals::Get<HeroToggleCanDragStateSignal>().Dispatch(_canDrag);
  }
  bool _canDrag = true;
  ENGINE_TYPE(AnimatorHeroToggleCanDragStateOnExit, StateBehaviour, Fields(_canDrag));
};

// The only one that gives the doors back after a wand's magic.
class AnimatorHeroToggleDragAreaOnEnter : public Delayed {
  void Raise() override {
    // The doors are given back only together with the area; a false here leaves them as they are.
    // `HeroInHall` answers the second signal by switching its own collider on or off.
    if (_isAreaEnabled) Signals::Get<ToggleDoorsStateSignal>().Dispatch(true);
    Signals::Get<HeroToggleDragAreaSignal>().Dispatch(_isAreaEnabled);
  }
  bool _isAreaEnabled = false;
  ENGINE_TYPE(AnimatorHeroToggleDragAreaOnEnter, StateBehaviour, Fields(_delay, _isAreaEnabled));
};
// Tells the hall whether the element panel is being worked, so that it pans again once not.
class AnimatorHeroToggleScrollMenuDragOnEnter : public Delayed {
  void Raise() override { Signals::Get<EnableScrollMenuDragSignal>().Dispatch(_enableScrollMenu); }
  bool _enableScrollMenu = false;
  ENGINE_TYPE(AnimatorHeroToggleScrollMenuDragOnEnter, StateBehaviour,
              Fields(_delay, _enableScrollMenu));
};
// Unlike the behaviour on entry it leaves the doors alone, so a wand's reaction cannot count on it
// to open them.
class AnimatorHeroToggleDragAreaOnExit : public StateBehaviour {
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
    Signals::Get<HeroToggleDragAreaSignal>().Dispatch(_isAreaEnabled);
  }
  bool _isAreaEnabled = true;
  ENGINE_TYPE(AnimatorHeroToggleDragAreaOnExit, StateBehaviour, Fields(_isAreaEnabled));
};

}  // namespace Spellnook::Animations::Hero

namespace Spellnook::Animations::Common {

// Sets each bool in turn.
class AnimatorControlBool : public StateBehaviour {
 public:
  struct AnimatorBool {
    std::string param;
    bool state = false;
    ENGINE_RECORD(AnimatorBool, Fields(param, state));
  };

 private:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    for (const AnimatorBool& item : _booleans) animator.SetBool(item.param, item.state);
  }
  std::vector<AnimatorBool> _booleans;
  ENGINE_TYPE(AnimatorControlBool, StateBehaviour, Fields(_booleans));
};

// Sets or clears each trigger in turn.
class AnimatorControlTrigger : public StateBehaviour {
 public:
  struct AnimatorTrigger {
    std::string param;
    bool isSet = false;
    ENGINE_RECORD(AnimatorTrigger, Fields(param, isSet));
  };

 private:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    // `isSet` false is an action and not a skip: the trigger is cleared. For a trigger named twice
    // the last entry decides.
    for (const AnimatorTrigger& item : _triggers) {
      if (item.isSet)
        animator.SetTrigger(item.param);
      else
        animator.ResetTrigger(item.param);
    }
  }
  std::vector<AnimatorTrigger> _triggers;
  ENGINE_TYPE(AnimatorControlTrigger, StateBehaviour, Fields(_triggers));
};

// Picks one of `animationCount` variants at random, into an integer parameter.
class AnimatorRandomPlay : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    // The upper bound is left out: a count of 3 gives 0, 1 or 2. `max` keeps the range from being
    // empty, so a count of 0 or less gives 0. The same variant may come twice running.
    _randomIndex = Random::Range(0, std::max(animationCount, 1));
    animator.SetInt(parameter, _randomIndex);
  }
  std::string parameter = "RandomIndex";
  int animationCount = 1;
  int _randomIndex = 0;
  ENGINE_TYPE(AnimatorRandomPlay, StateBehaviour, Fields(parameter, (animationCount, AtLeast(1))));
};

// Logs leaving as well as entry. The text is `_animationName` as set on the behaviour, not read
// from the machine, so two states given the same name look alike in the log.
class AnimatorLogAnimationStateOnEnter : public StateBehaviour {
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
    Log::Info("-> Enter State: {}", _animationName);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
    Log::Info("-> Exit State: {}", _animationName);
  }
  std::string _animationName;
  ENGINE_TYPE(AnimatorLogAnimationStateOnEnter, StateBehaviour, Fields(_animationName));
};

}  // namespace Spellnook::Animations::Common
