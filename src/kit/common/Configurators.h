// These let wired events change a sprite, a collider or an object. A configurator that is given no
// renderer or collider takes the one on its own object.
#pragma once

#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline CommonBehaviourModule {

// GetValue, from the base, gives the renderer that both setters change.
struct ISpriteConfigure : IValueGetter<Ref<SpriteRenderer>> {
  virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
  virtual void SetMaterial(std::shared_ptr<Material> material) = 0;
};

template <class T>
struct IColliderConfigure : IValueGetter<Ref<T>> {
  virtual void SetColliderOffset(Vec2 offset) = 0;
};

// Size is kept apart from offset, so that a collider without a single size can implement the
// offset alone.
template <class T>
struct IResizableColliderConfigure : IColliderConfigure<T> {
  virtual void SetColliderSize(Vec2 size) = 0;
};

class SpriteRendererMaterialConfigurator : public Component, public ISpriteConfigure {
 public:
  Ref<SpriteRenderer> GetValue() override {
    // The comma runs DefaultToOwn first, for its effect on the field, and then returns the field.
    // The setters go through GetValue for this reason: reading the field directly could find it
    // still empty.
    return DefaultToOwn(_mainSpriteRenderer, *this), _mainSpriteRenderer;
  }
  void SetSprite(std::shared_ptr<Sprite> sprite) override { GetValue()->SetSprite(sprite); }
  void SetMaterial(std::shared_ptr<Material> material) override {
    GetValue()->SetMaterial(material);
  }

 private:
  Ref<SpriteRenderer> _mainSpriteRenderer;

  ENGINE_COMPONENT(SpriteRendererMaterialConfigurator, Component, Fields(_mainSpriteRenderer),
                   Operations(SetSprite, SetMaterial));
};

// Interface is itself a template and is applied to T here, so one base serves both the resizable
// and the offset-only colliders.
template <class T, template <class> class Interface>
class ColliderConfigurator : public Component, public Interface<T> {
 public:
  Ref<T> GetValue() override { return DefaultToOwn(_mainCollider, *this), _mainCollider; }
  void SetColliderOffset(Vec2 offset) override { GetValue()->SetOffset(offset); }

 protected:
  // Protected, because the derived classes register it in their own Fields.
  Ref<T> _mainCollider;
};

class BoxColliderConfigurator
    : public ColliderConfigurator<BoxCollider, IResizableColliderConfigure> {
 public:
  void SetColliderSize(Vec2 size) override { GetValue()->SetSize(size); }

 private:
  // Names Component as the base, not the template in between, so the inherited field and operation
  // are listed here again.
  ENGINE_COMPONENT(BoxColliderConfigurator, Component, Fields(_mainCollider),
                   Operations(SetColliderSize, SetColliderOffset));
};

// Offers the offset only, as a polygon's extent comes from its points.
class PolygonColliderConfigurator
    : public ColliderConfigurator<PolygonCollider, IColliderConfigure> {
  ENGINE_COMPONENT(PolygonColliderConfigurator, Component, Fields(_mainCollider),
                   Operations(SetColliderOffset));
};

class DestroyObject : public Component {
 public:
  void DestroyTarget(Ref<SceneObject> target) {
    // An empty target is passed over, so an event that carries no object does nothing here.
    if (target) target->Destroy();
  }

 private:
  ENGINE_COMPONENT(DestroyObject, Component, Operations(DestroyTarget));
};

// Gives every target the one state set in data. Switching objects both on and off therefore takes
// two of these, and with the default of false it switches them off.
class StateChanger : public Component {
 public:
  void SetState(Ref<SceneObject> target) { target->SetActive(_state); }

 private:
  bool _state = false;

  ENGINE_COMPONENT(StateChanger, Component, Fields(_state), Operations(SetState));
};

}  // namespace VezodOdod::CoreFramework::inline CommonBehaviourModule
