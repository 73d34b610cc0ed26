// Components that pools can switch off and hand out again: each is "exposed" while in use and
// "disposed" while it waits, and each change of state runs its hook once.
//
// A component is disposed until it is created, exposed when created, and disposed when destroyed;
// `Expose` and `Dispose` in the state they would lead to do nothing. `OnExpose` is where it takes
// its references and sets up, `OnDispose` where it lets go of them.
#pragma once

#include "engine/Engine.h"

namespace GameBase {

// What pools and owners reset: the components below, and plain classes such as queues.
class IResettable {
 public:
  virtual ~IResettable() = default;
  virtual void Expose() = 0;
  virtual void Dispose() = 0;
};

class ResettableComponent : public Component, public IResettable {
 public:
  void Expose() final;
  void Dispose() final;
  bool Disposed() const { return _disposed; }

 protected:
  void OnCreate() override { Expose(); }
  void OnDestroy() override { Dispose(); }

  // Both empty here; a subclass that overrides one calls this version first.
  virtual void OnExpose() {}
  virtual void OnDispose() {}

  // For subclasses that change the state of another resettable component without its calls.
  static void SetDisposed(ResettableComponent& other, bool disposed) { other._disposed = disposed; }

 private:
  bool _disposed = true;

  ENGINE_COMPONENT(ResettableComponent, Component);
};

// Redraws itself once after any number of changes: setters call `InvalidateState`, and the next
// frame or enabling runs `OnUpdateState`, unless the component is disposed by then.
class StateComponent : public ResettableComponent {
 public:
  void InvalidateState() { _invalidState = true; }
  void UpdateState();

 protected:
  void OnEnable() override { UpdateState(); }
  void OnFrame() override { UpdateState(); }
  // A pending redraw is dropped: an exposed component starts with nothing to do.
  void OnExpose() override { _invalidState = false; }
  virtual void OnUpdateState() {}

 private:
  bool _invalidState = false;

  ENGINE_COMPONENT(StateComponent, ResettableComponent, Operations(OnUpdateState));
};

}  // namespace GameBase
