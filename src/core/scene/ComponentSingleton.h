#pragma once

#include "engine/Engine.h"
#include "engine/tasks/Phase.h"

namespace VelmoCore::Utils {

// Base of a component `T` of which there is one for the whole run. It survives scene loads, and a
// later one removes itself from its object.
//
//   class RateUs : public ComponentSingleton<RateUs> {
//     void OnAwakened() override;
//     ENGINE_COMPONENT(RateUs, ComponentSingleton<RateUs>, Fields(_sessions));
//   };
template <class T>
class ComponentSingleton : public Component {
 public:
  // Found in the loaded scenes, or else created unless `T` is abstract. None once it has been
  // destroyed.
  static Ref<T> Instance() {
    if (_run.instance || _run.destroyed) return _run.instance;
    _run.instance = FindComponent<T>();
    if constexpr (!std::is_abstract_v<T>) {
      if (!_run.instance) {
        SceneObject::Create("__" + ShortName(typeid(T)) + " (Singleton)")->AddComponent<T>();
      }
    }
    return _run.instance;
  }

  static bool IsAwakened() { return _run.awakened; }
  static bool IsStarted() { return _run.started; }
  static bool IsDestroyed() { return _run.destroyed; }

 protected:
  ComponentSingleton() { static_cast<void>(_forgetRun); }

  // These stand for OnCreate, OnFirstFrame and OnDestroy. The first two come once in a run.
  virtual void OnAwakened() {}
  virtual void OnStarted() {}
  virtual void OnDestroyed() {}

 private:
  void OnCreate() final {
    if (!_run.instance) _run.instance = static_cast<T*>(this);
    if (!IsTheInstance()) return DestroyComponentNow();
    Object().KeepAcrossScenes();
    if (!_run.awakened) OnAwakened();
    _run.awakened = true;
  }

  void OnFirstFrame() final {
    if (!_run.started) OnStarted();
    _run.started = true;
  }

  void OnDestroy() final {
    if (!IsTheInstance()) return;
    _run.destroyed = true;
    OnDestroyed();
  }

  bool IsTheInstance() const { return _run.instance.Get() == this; }

  struct Run {
    Ref<T> instance;
    bool awakened, started, destroyed;
  };
  static constinit inline Run _run{};
  static inline const FrameStep _forgetRun{Phase::Shutdown, [] { _run = {}; }};
};

}  // namespace VelmoCore::Utils

using VelmoCore::Utils::ComponentSingleton;
