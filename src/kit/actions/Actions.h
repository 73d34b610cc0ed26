// From a request to act to wired events: at once, later, again and again, or if permitted.
#pragma once

#include "kit/filters/Filters.h"
#include "kit/utils/Tweening.h"

namespace VezodOdod::CoreFramework::inline ActionModule {

struct IAction {
  virtual ~IAction() = default;
  virtual void DoAction() = 0;
};

struct IActionBehaviour {
  virtual ~IActionBehaviour() = default;
  virtual void BeginAction() = 0;
  virtual void EndAction() = 0;
};

struct ICollectableAction : IAction {
  virtual void SubscribeToInvoked(const Callback<>& callback) = 0;
  // Removes the callbacks of that owner.
  virtual void UnSubscribeToInvoked(const Owner* owner) = 0;
};

class ActionData : public DurationData {
 public:
  Seconds GetYieldInstruction(CancellationToken token = {}) const {
    return Seconds(Duration(), token);
  }

 private:
  ENGINE_TYPE(ActionData, DurationData);
};

class SimpleAction : public Component, public IAction {
 public:
  void DoAction() override { _actionInvoked(); }

 private:
  Event<> _actionInvoked;

  ENGINE_COMPONENT(SimpleAction, Component, Fields(_actionInvoked), Operations(DoAction));
};

class CollectableAction : public Component, public ICollectableAction {
 public:
  void DoAction() override { _actionInvoked(); }
  void SubscribeToInvoked(const Callback<>& callback) override { _actionInvoked.Add(callback); }
  void UnSubscribeToInvoked(const Owner* owner) override { _actionInvoked.RemoveAllOf(owner); }

 private:
  Event<> _actionInvoked;

  ENGINE_COMPONENT(CollectableAction, Component, Fields(_actionInvoked), Operations(DoAction));
};

// Hears the collectable actions of objects that it is handed, each once however often it is.
class ActionsListener : public Component {
 public:
  void SubscribeToAction(Ref<SceneObject> object);

 private:
  Event<> _actionInvoke;

  ENGINE_COMPONENT(ActionsListener, Component, Fields(_actionInvoke),
                   Operations(SubscribeToAction));
};

// Deactivating the object ends the wait, but leaves it active for `RestartIfIsActive`.
class TimedAction : public Component, public IActionBehaviour {
 public:
  void BeginAction() override;
  void EndAction() override;
  void RestartIfIsActive();

 protected:
  explicit TimedAction(bool repeats) : _repeats(repeats) {}

 private:
  Task<> Run(CancellationToken token);

  Ref<IAction> _action;
  Config<ActionData> _actionData;
  const bool _repeats;
  bool _isActive = false;
  CancellationSource _run;

  ENGINE_COMPONENT(TimedAction, Component, Fields(_action, _actionData),
                   Operations(BeginAction, EndAction, RestartIfIsActive));
};

class DelayedAction : public TimedAction {
 public:
  DelayedAction() : TimedAction(false) {}
  void StopDelaying() { EndAction(); }

 private:
  ENGINE_COMPONENT(DelayedAction, TimedAction, Operations(StopDelaying));
};

// Once it is disabled, only the wait under way still ends in an action.
class LoopedAction : public TimedAction {
 public:
  LoopedAction() : TimedAction(true) {}
  void StopLooping() { EndAction(); }

 private:
  ENGINE_COMPONENT(LoopedAction, TimedAction, Operations(StopLooping));
};

// Without a `filter`, it asks the one on its own object.
class PermittedAction : public Component, public IAction {
 public:
  void DoAction() override;

 private:
  Ref<IFilterBehaviour> _filter;
  Event<> _permittedEvent, _notPermittedEvent;

  ENGINE_COMPONENT(PermittedAction, Component, Fields(_filter, _permittedEvent, _notPermittedEvent),
                   Operations(DoAction));
};

}  // namespace VezodOdod::CoreFramework::inline ActionModule
