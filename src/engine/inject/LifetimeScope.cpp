/*
 * Builds a scope's container and ties it to the component's life. Configure fills a builder, the
 * builder makes the container under the parent's, the listed objects are injected, and the entry
 * points start last. The first frame can set this off, and OnDestroy ends it.
 */
#include "engine/inject/LifetimeScope.h"

#include "engine/scene/Scene.h"

namespace engine {

void LifetimeScope::Build(Ref<LifetimeScope> parent) {
  if (IsBuilt()) return;
  ContainerBuilder builder;
  Configure(builder);
  _container = builder.Build(parent ? &parent->Container() : nullptr);
  try {
    for (const Ref<SceneObject>& object : _injectedObjects) {
      if (object) InjectInto(*object);
    }
    _container->StartEntryPoints();
  } catch (...) {
    // Were the container kept, IsBuilt would stay true and another Build would return at once,
    // with the scope half started.
    _container.reset();
    throw;
  }
}

ServiceContainer& LifetimeScope::Container() const {
  if (!IsBuilt()) throw InjectionError(LogName() + " has not been built");
  return *_container;
}

void LifetimeScope::InjectInto(SceneObject& object) const {
  for (const auto& component : object.GetComponentsInChildren<IInjectable>(Search::All)) {
    component->Inject(Container());
  }
}

void LifetimeScope::OnFirstFrame() {
  if (!_autoBuild) return;
  Ref<LifetimeScope> parent;
  if (!_parentPath.empty()) {
    if (Ref<SceneObject> object = FindObject(_parentPath)) {
      parent = object->GetComponent<LifetimeScope>();
    }
    if (!parent) throw InjectionError("There is no scope at " + _parentPath);
  }
  Build(parent);
}

void LifetimeScope::OnDestroy() {
  if (_container) _container->Dispose();
}

}  // namespace engine
