// Calls into the components of an object on behalf of the engine.
#pragma once

#include <array>
#include <span>

#include "engine/scene/Component.h"

namespace engine {

// Visits those that the object has now, whatever the visits add or destroy.
template <class Visit>
void ForEachComponent(const SceneObject& object, Visit visit) {
  auto walk = [&](std::span<const Ref<Component>> components) {
    for (const Ref<Component>& component : components) {
      if (component) visit(*component);
    }
  };
  // Few objects have more, so a steady frame allocates nothing.
  std::array<Ref<Component>, 16> few;
  LiveList<Component> all = object.Components();
  if (all.size() > std::ssize(few)) return walk(all.Snapshot());
  for (int i = 0; i < all.size(); ++i) few[i] = all[i];
  walk(std::span(few).first(all.size()));
}

// Calls a method of every component that implements its interface, also of disabled ones. One that
// throws is logged as having failed in `place`.
template <class Interface, class... Parameters, class... Args>
void Notify(Ref<SceneObject> object, const char* place, void (Interface::*method)(Parameters...),
            Args&&... args) {
  if (!object) return;
  ForEachComponent(*object, [&](Component& component) {
    if (auto* listener = dynamic_cast<Interface*>(&component)) {
      Guarded(place, &component, [&] { (listener->*method)(args...); });
    }
  });
}

// As `Notify`, for the components of every active object of the subtree under `root`, `root`
// included: a message to a group of objects.
template <class Interface, class... Parameters, class... Args>
void NotifyInChildren(Ref<SceneObject> root, const char* place,
                      void (Interface::*method)(Parameters...), Args&&... args) {
  if (!root) return;
  for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
    if (!component) continue;
    if (auto* listener = dynamic_cast<Interface*>(&*component)) {
      Guarded(place, &*component, [&] { (listener->*method)(args...); });
    }
  }
}

}  // namespace engine
