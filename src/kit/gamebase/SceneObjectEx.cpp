/*
 * Searches the object tree with one depth-first walk, in which the header's recursive searches by
 * name and by component also end: they wrap their condition in a test and pass it here. The other
 * functions look no further than the object's parent, its siblings or its direct children.
 */
#include "kit/gamebase/SceneObjectEx.h"

#include <algorithm>
#include <cctype>

namespace GameBase::SceneObjectEx {

bool NameMatches(std::string_view name, std::string_view wanted, bool ignoreCase) {
  return ignoreCase ? EqualsIgnoringCase(name, wanted) : name == wanted;
}

SceneObject* FindRecursive(SceneObject* object, const Test& test) {
  if (!object) return nullptr;
  if (test(*object)) return object;
  for (SceneObject& child : object->Children()) {
    // The first match ends the whole walk, so a test that records its find, as the header's
    // component search does, is not called again after it has returned true.
    if (SceneObject* found = FindRecursive(&child, test)) return found;
  }
  return nullptr;
}

Selectable* FindSelectable(SceneObject* object) {
  // The `std::function` is spelled out because a lambda without captures also converts to `bool`
  // through a function pointer, which would make the call ambiguous with the `excludeInactive`
  // overload.
  return FindRecursive<Selectable>(
      object, std::function<bool(Selectable&)>(
                  [](Selectable& control) { return control.IsActiveAndEnabled(); }));
}

SceneObject* FindChild(SceneObject* object, const Test& test) {
  if (!object) return nullptr;
  if (test(*object)) return object;
  for (SceneObject& child : object->Children()) {
    if (test(child)) return &child;
  }
  return nullptr;
}

SceneObject* FindChild(SceneObject* object, std::string_view name, bool ignoreCase) {
  if (!object) return nullptr;
  for (SceneObject& child : object->Children()) {
    if (NameMatches(child.Name(), name, ignoreCase)) return &child;
  }
  return nullptr;
}

SceneObject* FirstChild(SceneObject* object) {
  return object && object->ChildCount() > 0 ? object->Child(0).Get() : nullptr;
}

SceneObject* LastChild(SceneObject* object) {
  return object && object->ChildCount() > 0 ? object->Child(object->ChildCount() - 1).Get()
                                            : nullptr;
}

SceneObject* GetParent(SceneObject* object) { return object ? object->Parent().Get() : nullptr; }

int GetSiblingIndex(SceneObject* object) { return object ? object->SiblingIndex() : -1; }

void SetSiblingIndex(SceneObject* object, int index) {
  if (object) object->SetSiblingIndex(index);
}

SceneObject* GetChild(SceneObject* object, int index) {
  if (!object || index < 0 || index >= object->ChildCount()) return nullptr;
  return object->Child(index).Get();
}

int GetChildCount(SceneObject* object) { return object ? object->ChildCount() : 0; }

}  // namespace GameBase::SceneObjectEx
