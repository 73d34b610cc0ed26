#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace engine {

// One piece of an object's behaviour. A class overrides the hooks it needs, and ends with
// ENGINE_COMPONENT (see Describe.h) so that scenes can hold it and templates can copy it.
//
// Constructors and destructors do nothing but set and free memory: `zolt-pack` builds components,
// and templates hold them, without ever running a hook.
class Component : public LingeringOwner {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // The object that carries this component, which is also its transform.
  SceneObject& Object() const { return *_object; }
  // Changes whenever any object gains or loses a component, so that what depends on which
  // components an object has can be kept until then.
  static uint64_t Generation() { return _generation; }
  std::string LogName() const override;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // True from just before OnEnable until just before OnDisable.
  bool IsActiveAndEnabled() const { return _running; }

  // These destroy this component alone; its object stays.
  void DestroyComponent();
  void DestroyComponentAfter(float seconds);
  void DestroyComponentNow();

  template <class T>
  Ref<T> GetComponent() const {
    return Object().template GetComponent<T>();
  }

  // Ties a task to this component: it stops when the object is deactivated or the component is
  // destroyed, but not when the component is only disabled.
  Task<> StartRoutine(Task<> routine);
  void StopRoutines();

  // Calls a method or a lambda after, and then every, so many seconds of scaled time. The calls go
  // on while the object is inactive, and end with the component or when the task is stopped.
  template <class Function>
  Task<> CallAfter(float seconds, Function function) {
    return TrackCall(engine::CallAfter(seconds, Bind(function)));
  }
  template <class Function>
  Task<> CallEvery(float firstSeconds, float seconds, Function function) {
    return TrackCall(engine::CallEvery(firstSeconds, seconds, Bind(function)));
  }
  void CancelCalls();
  bool HasPendingCalls() const;

  // Cancelled when this component is destroyed.
  CancellationToken DestroyToken();

  // For whoever writes described fields from outside while the component runs, as animation does.
  virtual void OnFieldsChanged() {}
  // `zolt-pack` calls this on every component of a scene or template that it has read. Throw
  // `std::runtime_error` for a mistake that shows only when the fields are taken together.
  virtual void CheckData() {}

 protected:
  // Inside the call that adds or instantiates it, or that first activates its object; also when it
  // is disabled. Its fields have been set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first per-frame hook, and never inside the call that made it.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  // Only if OnCreate has run. References to what is destroyed along with it still work.
  virtual void OnDestroy() {}

  // These three reach every created component on an active object, enabled or not.
  virtual void OnPause(bool paused) {}
  virtual void OnFocus(bool focused) {}
  virtual void OnQuit() {}

  // These two reach every created component. The first tells that its object, or one above it, has
  // a new parent; the second that a child came, went or changed places.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}

 private:
  static inline uint64_t _generation = 1;
  friend class Lifecycle;
  friend class SceneObject;
  friend class ObjectCopier;
  friend class SceneReader;

  enum FrameHook { Frame, LateFrame, PhysicsStep, FrameHookCount };

  // A component that does not override one of these is not visited for it again. That is why they
  // are private: an override must not call them.
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnPhysicsStep();

  template <class Self, class Result>
  Callback<> Bind(Result (Self::*method)()) {
    return {static_cast<Self*>(this), method};
  }
  template <class Function>
  Callback<> Bind(Function function) {
    return {this, std::move(function)};
  }
  Task<> TrackCall(Task<> call);

  // What few components need, made on first use.
  struct Extras {
    std::vector<Task<>> routines, calls;
    std::optional<CancellationSource> destruction;
    // Those that its fields refer to.
    std::vector<std::shared_ptr<Asset>> templates;
  };
  Extras& GetExtras();

  Ref<SceneObject> _object;
  std::unique_ptr<Extras> _extras;
  // Its place in each hook's list, or one of these.
  static constexpr int Unlisted = -1, NotOverridden = -2;
  std::array<int, FrameHookCount> _hookSlots{Unlisted, Unlisted, Unlisted};
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _hadFirstFrame = false;
  bool _dying = false;
  bool _hadDestroyHook = false;

  ENGINE_RECORD(Component, Fields(_enabled), Operations(SetEnabled));
};

}  // namespace engine
