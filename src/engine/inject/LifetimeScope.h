// Dependency injection. A scope is a component that registers plain classes, and owns them:
//
//   void AppScope::Configure(ContainerBuilder& builder) {
//     builder.Built.Add(this, &AppScope::OnBuilt);
//     builder.RegisterInstance(_config);
//     builder.Register<StoreDataService>(_defaultData, storage).As<IStoreData>();
//     builder.RegisterFactory([](auto&) { return std::make_shared<InternetChecker>(1, 10); });
//     builder.Register<Launcher>();
//   }
//
//   Launcher::Launcher(IStoreData& store, Ref<InternetChecker> checker, std::vector<IUserSign*>
//   all)
//
// A constructor's parameter is a service by reference, `Ref`, `shared_ptr` or copy; all services of
// a type, as a vector of pointers or of `Ref`s; or the `ServiceContainer&`. A service may keep the
// references that it is given, since they outlive it. One that has a `Dispose()` gets that call
// when the scope ends, and one that implements an interface of EntryPoints.h is started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/inject/ContainerBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

// A component that takes services from a scope which lists its object, or one above it.
struct IInjectable {
  virtual ~IInjectable() = default;
  virtual void Inject(ServiceContainer& services) = 0;
};

class LifetimeScope : public Component {
 public:
  // Configures the container, raises its `Built`, injects the listed objects and starts the entry
  // points. It does nothing when the scope is built already; if it throws, the scope stays unbuilt.
  // The parent must have been built, and takes this scope's services with it when it ends.
  void Build(Ref<LifetimeScope> parent = {});
  bool IsBuilt() const { return _container && _container->IsAlive(); }
  // Throws `InjectionError` unless it is built.
  ServiceContainer& Container() const;

  // Reaches inactive children too.
  void InjectInto(SceneObject& object) const;

 protected:
  virtual void Configure(ContainerBuilder& builder) {}

  // An override of one of these must call it.
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // Builds it on its first frame, under the scope of the object that has this name or path, if one
  // is given. That object may have been kept from an earlier scene.
  bool _autoBuild = false;
  std::string _parentPath;
  std::vector<Ref<SceneObject>> _injectedObjects;

  std::unique_ptr<ServiceContainer> _container;

  ENGINE_COMPONENT(LifetimeScope, Component, Fields(_autoBuild, _parentPath, _injectedObjects));
};

}  // namespace engine
