// Joins a scene's wiring to whichever task handler is current.
#pragma once

#include "kit/tasks/TaskInterfaces.h"

namespace CoreFramework::Core {

// Passes on the results of one handler, until it is given another or is disabled.
class GlobalTaskHandler : public Component {
 public:
  void SetLocalGameplay(Ref<tasks::ITaskHandler> handler);
  // Starts the handler, if the condition permits.
  void BeginTask();
  void SubscribeActions();
  void UnsubscribeActions();
  void ActionDone(Ref<tasks::ITaskPurposeData> data) { _actionDone(data); }
  void ActionFail(Ref<tasks::ITaskPurposeData> data) { _actionFail(data); }

 private:
  void OnDisable() override { UnsubscribeActions(); }

  Event<> _initialized;
  Ref<kit::IFilterBehaviour> _taskObtainCondition;
  tasks::OrrinTaskPurposeEvent _actionDone, _actionFail;
  Ref<tasks::ITaskHandler> _currentLocalGameplay;

  ENGINE_COMPONENT(GlobalTaskHandler, Component,
                   Fields(_initialized, _taskObtainCondition, _actionDone, _actionFail,
                          _currentLocalGameplay),
                   Operations(SetLocalGameplay, BeginTask, SubscribeActions, UnsubscribeActions,
                              ActionDone, ActionFail));
};

class LocalGameplayProvider : public Component, public kit::IProvider<Ref<tasks::ITaskHandler>> {
 public:
  Ref<tasks::ITaskHandler> Get() override { return _taskHandler; }

 private:
  Ref<tasks::ITaskHandler> _taskHandler;

  ENGINE_COMPONENT(LocalGameplayProvider, Component, Fields(_taskHandler));
};

class LocalGameplaySetter : public Component {
 public:
  // An object that provides no handler, or none at all, changes nothing.
  void Set(Ref<SceneObject> taskHolder);

 private:
  Ref<GlobalTaskHandler> _globalTaskHandler;

  ENGINE_COMPONENT(LocalGameplaySetter, Component, Fields(_globalTaskHandler), Operations(Set));
};

}  // namespace CoreFramework::Core

namespace VezodOdod::Gameplay::CommonBehaviours {

// Shows a step of a task by moving an object to the place that a character provides.
class MoverToCharacter : public Component, public tasks::IVisualizer {
 public:
  void CacheTarget(Ref<SceneObject> character);
  void SetTarget(Ref<Collider> collider) { CacheTarget(collider->Object()); }
  void SetTargetByObject(Ref<SceneObject> child) { CacheTarget(child->Parent()); }

  // Ends quietly without a target, and when it is cancelled or ended on the way.
  Task<> Visualize(CancellationToken token) override;
  void EndMoving() { _moveTween.Kill(); }

 private:
  Ref<SceneObject> _objectToMove, _target;
  float _duration = 0;
  Event<> _moveBegan;
  Tween _moveTween;

  ENGINE_COMPONENT(MoverToCharacter, Component,
                   Fields(_objectToMove, (_duration, AtLeast(0)), _moveBegan),
                   Operations(CacheTarget, SetTarget, SetTargetByObject, EndMoving));
};

}  // namespace VezodOdod::Gameplay::CommonBehaviours
