// Each raises its `event` at one moment of its own life.
#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline OrrinAPIExtensionsModule::inline ComponentEvents {

// Keeps the event in one place, so that every dispatcher here is wired under the same field name,
// `_event`. The protected constructor leaves only derived dispatchers to be created.
class LifecycleDispatcher : public Component {
 protected:
  LifecycleDispatcher() = default;

  Event<> _event;

  ENGINE_COMPONENT(LifecycleDispatcher, Component, Fields(_event));
};

// A listener added after `OnCreate` has run misses that raise.
class CreatedEventDispatcher : public LifecycleDispatcher {
  void OnCreate() override { _event(); }

  ENGINE_COMPONENT(CreatedEventDispatcher, LifecycleDispatcher);
};

// Keeps no flag, so the event is raised again each time `OnEnable` runs.
class EnabledEventDispatcher : public LifecycleDispatcher {
  void OnEnable() override { _event(); }

  ENGINE_COMPONENT(EnabledEventDispatcher, LifecycleDispatcher);
};

class DisabledEventDispatcher : public LifecycleDispatcher {
  void OnDisable() override { _event(); }

  ENGINE_COMPONENT(DisabledEventDispatcher, LifecycleDispatcher);
};

class FirstFrameEventDispatcher : public LifecycleDispatcher {
  void OnFirstFrame() override { _event(); }

  ENGINE_COMPONENT(FirstFrameEventDispatcher, LifecycleDispatcher);
};

}  // namespace VezodOdod::CoreFramework::inline OrrinAPIExtensionsModule::inline ComponentEvents
