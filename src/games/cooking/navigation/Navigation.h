// The way between the kitchen's room menu and its rooms, and the kitchen's small utilities: the
// effect of a room button, the movers of the menu's parts, the back button that waits for the main
// character, the inactivity timer, the rate prompt, the loading screen, the pause relay, the safe
// area of the panels, the tween stopper and the releaser of objects on the way home.
#pragma once

#include "engine/describe/RefMap.h"
#include "engine/tween/Tween.h"
#include "kit/tasks/Feedback.h"

namespace Cooking {

using VezodOdod::TaskBasedGameplayFramework::TaskActionInvoker;

// What the back button asks of the characters: whether the room's main character is still busy.
struct IMainCharactersState {
  virtual ~IMainCharactersState() = default;
  virtual bool IsMainCharactersBusy() = 0;
};

// When a room button's action completes, its room is told, and one of the other rooms, at random,
// answers.
class ScrollEffectHandler : public Component {
 public:
  void Transmit(Ref<SceneObject> target);

 private:
  void OnCreate() override;

  // Each room button's invoker, and the room that it selects.
  RefMap<TaskActionInvoker, Ref<SceneObject>> _invokersToTarget;
  Event<Ref<SceneObject>> _randomInvoked, _targetInvoked;

  ENGINE_COMPONENT(ScrollEffectHandler, Component,
                   Fields(_invokersToTarget, _randomInvoked, _targetInvoked), Operations(Transmit));
};

// Moves a part of the menu through its positions, and back to where it began.
class ToPositionMover : public Component, public kit::IResettableBehaviour {
 public:
  void Begin();
  void ResetToDefault() override;

 private:
  Ref<VezodOdod::TaskBasedGameplayFramework::SequencedMoverAsync> _mover;

  ENGINE_COMPONENT(ToPositionMover, Component, Fields(_mover), Operations(Begin, ResetToDefault));
};

// Answers a press at once, and begins the way back once the main character is free. Every press
// waits on its own.
class BackButtonHandler : public Component {
 public:
  void GoToMenu();

 private:
  Task<> WaitAndReturn();

  Ref<IMainCharactersState> _globalVisualization;
  Event<> _buttonPress;

  ENGINE_COMPONENT(BackButtonHandler, Component, Fields(_globalVisualization, _buttonPress),
                   Operations(GoToMenu));
};

// Raises its event every so many seconds of game time while it runs and stays enabled.
class InactivityHandler : public Component {
 public:
  void StartWaiting();
  void StopWaiting();

 private:
  void OnCreate() override { _delay = _inactivityDelay; }
  void OnDisable() override { StopWaiting(); }
  Task<> Wait(float delay);

  float _inactivityDelay = 5;
  Event<> _inactive;
  float _delay = 5;
  std::optional<Task<>> _timer;

  ENGINE_COMPONENT(InactivityHandler, Component, Fields(_inactivityDelay, _inactive),
                   Operations(StartWaiting, StopWaiting));
};

// Counts the kitchen's rooms towards the rate prompt, and asks for the prompt on the way back.
class CookingRateSystem : public Component {
 public:
  void IncrementGameSession();
  void DispatchRate();
  void KillTween() { _delayTween.Kill(); }

 private:
  void OnDestroy() override { KillTween(); }

  float _beforeIncrementDelay = 0.3f, _beforeDispatchDelay = 0.2f;
  Tween _delayTween;

  ENGINE_COMPONENT(CookingRateSystem, Component,
                   Fields(_beforeIncrementDelay, _beforeDispatchDelay),
                   Operations(IncrementGameSession, DispatchRate, KillTween));
};

// Shows or hides the app's loading screen.
class LoadingScreenDispatcher : public Component {
 public:
  void Dispatch(bool state);

 private:
  ENGINE_COMPONENT(LoadingScreenDispatcher, Component, Operations(Dispatch));
};

class ApplicationPauseProxy : public Component {
 private:
  void OnPause(bool paused) override { paused ? _onApplicationPaused() : _onApplicationUnPaused(); }

  Event<> _onApplicationPaused, _onApplicationUnPaused;

  ENGINE_COMPONENT(ApplicationPauseProxy, Component,
                   Fields(_onApplicationPaused, _onApplicationUnPaused));
};

// Keeps its panels within the part of the screen that no notch or corner covers.
class UISafeAreaResizer : public Component {
 private:
  void OnFrame() override;

  std::vector<Ref<SceneObject>> _panels;
  Rect _lastSafeArea;

  ENGINE_COMPONENT(UISafeAreaResizer, Component, Fields((_panels, "panels")));
};

// Stops, without completing them, the tweens of its own object.
class TweenKiller : public Component {
 public:
  void KillAllTweens() { Tweens::Kill(&Object()); }

 private:
  ENGINE_COMPONENT(TweenKiller, Component, Operations(KillAllTweens));
};

// Destroys its objects one by one, a step apart, then lets go of the assets that nobody holds.
class SequencedRelease : public Component {
 public:
  void Begin();

 private:
  Task<> Release();

  std::vector<Ref<SceneObject>> _objectsToRelease;
  float _waitStep = 0;
  Event<> _releaseBegan, _releaseCompleted;

  ENGINE_COMPONENT(SequencedRelease, Component,
                   Fields(_objectsToRelease, _waitStep, _releaseBegan, _releaseCompleted),
                   Operations(Begin));
};

}  // namespace Cooking
