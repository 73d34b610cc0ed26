#include "engine/physics/touch/Gestures.h"
#include "engine/pointers/EventSystem.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

// The first visit's entrance, which the hall's panning starts: nothing answers a finger from its
// start until the hero's entrance is over, neither the hall's buttons nor its touches;
// `_effectObject` shows once the pan across the hall has reached the middle. A hall left during
// the entrance gives the touches back. It listens from its making, since the panning may start
// the entrance on a first frame that comes before its own.
class StartSceneAnimationController : public Component {
 public:
  void EnableStartScene() {
    GameDataPrefs::SetHasShownStartScene(true);
    ToggleTouches(false);
  }
  void EnableEffect() {
    if (_effectObject) _effectObject->SetActive(true);
  }
  void DisableStartScene() { ToggleTouches(true); }
  void ToggleTouches(bool newState) {
    if (Ref<EventSystem> system = EventSystemObject()) system->SetEnabled(newState);
    Gestures::SetEnabled(newState);
    _touchesOff = !newState;
  }
  static Ref<EventSystem> EventSystemObject() {
    if (!_eventSystem) _eventSystem = EventSystem::Current();
    return _eventSystem;
  }

 private:
  void OnCreate() override {
    if (_effectObject) _effectObject->SetActive(false);
    Signals::Get<StartSceneAnimationStartSignal>().AddListener(
        this, &StartSceneAnimationController::EnableStartScene);
    Signals::Get<StartSceneAnimationMenuScrolledSignal>().AddListener(
        this, &StartSceneAnimationController::EnableEffect);
    Signals::Get<StartSceneAnimationEndSignal>().AddListener(
        this, &StartSceneAnimationController::DisableStartScene);
  }
  void OnDestroy() override {
    Signals::Get<StartSceneAnimationStartSignal>().RemoveListener(
        this, &StartSceneAnimationController::EnableStartScene);
    Signals::Get<StartSceneAnimationMenuScrolledSignal>().RemoveListener(
        this, &StartSceneAnimationController::EnableEffect);
    Signals::Get<StartSceneAnimationEndSignal>().RemoveListener(
        this, &StartSceneAnimationController::DisableStartScene);
    if (_touchesOff) ToggleTouches(true);
  }

  Ref<SceneObject> _effectObject;
  static inline Ref<EventSystem> _eventSystem;
  bool _touchesOff = false;

  ENGINE_COMPONENT(StartSceneAnimationController, Component, Fields(_effectObject),
                   Operations(EnableStartScene, EnableEffect, DisableStartScene, ToggleTouches));
};

// Lets the scene's animation events raise the entrance's signals.
class StartSceneSignalsDispatcher : public Component {
 public:
  void OnStartSceneAnimationStart() { Signals::Get<StartSceneAnimationStartSignal>().Dispatch(); }
  void OnStartSceneAnimationMenuScrolled() {
    Signals::Get<StartSceneAnimationMenuScrolledSignal>().Dispatch();
  }
  void OnStartSceneAnimationEnd() { Signals::Get<StartSceneAnimationEndSignal>().Dispatch(); }

 private:
  ENGINE_COMPONENT(StartSceneSignalsDispatcher, Component, Fields(),
                   Operations(OnStartSceneAnimationStart, OnStartSceneAnimationMenuScrolled,
                              OnStartSceneAnimationEnd));
};

}  // namespace Spellnook
