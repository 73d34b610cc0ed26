// Searches and accessors over the object tree that take a missing object and then give null, 0 or
// -1. Searches visit the object first, then its children in order, depth first.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/canvas/controls/Selectable.h"

namespace GameBase::SceneObjectEx {

using Test = std::function<bool(SceneObject&)>;

bool NameMatches(std::string_view name, std::string_view wanted, bool ignoreCase);

SceneObject* FindRecursive(SceneObject* object, const Test& test);
inline SceneObject* FindRecursive(SceneObject* object, std::string_view name,
                                  bool ignoreCase = false) {
  return FindRecursive(
      object, [&](SceneObject& each) { return NameMatches(each.Name(), name, ignoreCase); });
}
// Each object's first component of the kind is tested.
template <class T>
T* FindRecursive(SceneObject* object, const std::function<bool(T&)>& test) {
  T* found = nullptr;
  FindRecursive(object, [&](SceneObject& each) {
    Ref<T> component = each.GetComponent<T>();
    if (component && test(*component)) found = component.Get();
    return found != nullptr;
  });
  return found;
}
// Passing over those whose object is inactive when asked.
template <class T>
T* FindRecursive(SceneObject* object, bool excludeInactive = false) {
  return FindRecursive<T>(object, std::function<bool(T&)>([&](T& component) {
                            return !excludeInactive || component.Object().IsActive();
                          }));
}
template <class T>
T* FindRecursiveNamed(SceneObject* object, std::string_view name) {
  SceneObject* found = FindRecursive(object, name);
  return found ? found->GetComponent<T>().Get() : nullptr;
}

// The object itself when it passes, else its first child that does.
SceneObject* FindChild(SceneObject* object, const Test& test);
// The first control that a finger can use now: a button, toggle or the like, active and enabled.
Selectable* FindSelectable(SceneObject* object);
// Only among the children.
SceneObject* FindChild(SceneObject* object, std::string_view name, bool ignoreCase = false);
template <class T>
T* FindChild(SceneObject* object, std::string_view name, bool ignoreCase = false) {
  SceneObject* child = FindChild(object, name, ignoreCase);
  return child ? child->GetComponent<T>().Get() : nullptr;
}

SceneObject* FirstChild(SceneObject* object);
SceneObject* LastChild(SceneObject* object);
SceneObject* GetParent(SceneObject* object);
int GetSiblingIndex(SceneObject* object);
void SetSiblingIndex(SceneObject* object, int index);
SceneObject* GetChild(SceneObject* object, int index);
int GetChildCount(SceneObject* object);

// Its own, else the first below it, else the first above it.
template <class T>
T* GetComponentInHeirarchy(SceneObject* object) {
  if (!object) return nullptr;
  if (Ref<T> own = object->GetComponent<T>()) return own.Get();
  if (Ref<T> below = object->GetComponentInChildren<T>(Search::All)) return below.Get();
  if (Ref<T> above = object->GetComponentInParent<T>(Search::All)) return above.Get();
  return nullptr;
}

}  // namespace GameBase::SceneObjectEx
