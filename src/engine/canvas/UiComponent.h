#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"

namespace engine {

// Base of components that work with their object's rectangle. A class that overrides `OnEnable`,
// `OnDisable` or `OnFieldsChanged` calls its base's.
class UiComponent : public Component {
 public:
  RectTransform& GetRect() const {
    if (!_rect) _rect = RectTransform::Of(Object());
    return *_rect;
  }

  // While it is enabled: its rectangle has another size or pivot.
  virtual void OnRectChanged() {}
  // While it is enabled: a canvas group at or above it became interactable, or stopped being so.
  virtual void OnGroupChanged() {}

 protected:
  UiComponent() = default;

  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }

  void MarkLayoutDirty() const {
    if (Object().IsActive()) Layout::MarkDirty(GetRect());
  }
  // For the setter of a field that layout depends on.
  template <class T>
  void SetLayoutField(T& field, std::type_identity_t<T> value) {
    if (std::exchange(field, value) != value) MarkLayoutDirty();
  }

 private:
  mutable Ref<RectTransform> _rect;

  ENGINE_COMPONENT(UiComponent, Component);
};

// The component if it is there and enabled, otherwise null.
template <class T>
T* IfEnabled(T* component) {
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace engine
