// The ways in which a part gets onto a slot.
#include "engine/render/renderers/SpriteRenderer.h"
#include "kit/skins/Skins.h"
#include "kit/skins/Stacking.h"

namespace VezodOdod::SkinFramework::inline CoreModule::inline SkinChangers {
namespace {

template <class T>
Ref<T> ComponentOf(Ref<SceneObject> object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Hands the part's object to whatever on the slot takes objects.
class SkinSceneObjectChanger : public Component, public ISkinChangerBehaviour {
  void ChangeSkin(ISlotBehaviour& slot, Ref<ISkinPartBehaviour> part) override {
    auto setter = ComponentOf<kit::IValueSetter<Ref<SceneObject>>>(slot.GetSlot());
    if (part && setter) setter->SetValue(part->GetSkinPart());
  }

  ENGINE_COMPONENT(SkinSceneObjectChanger, Component);
};

// From the part's `SpriteProvider` to the slot's `SpriteChanger`.
class SkinSpriteChanger : public Component, public ISkinChangerBehaviour {
  void ChangeSkin(ISlotBehaviour& slot, Ref<ISkinPartBehaviour> part) override {
    if (!part) return;
    auto provider = ComponentOf<kit::IProvider<Ref<SpriteRenderer>>>(part->GetSkinPart());
    auto setter = ComponentOf<kit::IValueSetter<Ref<SpriteRenderer>>>(slot.GetSlot());
    if (provider && setter) setter->SetValue(provider->Get());
  }

  ENGINE_COMPONENT(SkinSpriteChanger, Component);
};

// The part is a decal for the top piece of the slot's stack.
class SkinChangerDecals : public Component, public ISkinChangerBehaviour {
  void ChangeSkin(ISlotBehaviour& slot, Ref<ISkinPartBehaviour> part) override {
    auto stack =
        ComponentOf<kit::IConfigurableObjectsStack<kit::IOverlaidPiece<Collider>>>(slot.GetSlot());
    if (!part || !stack) return;
    if (auto applier = ComponentOf<kit::IDecalApplierBehaviour>(stack->GetLastObject())) {
      applier->Apply(part->GetSkinPart());
    }
  }

  ENGINE_COMPONENT(SkinChangerDecals, Component);
};

}  // namespace VezodOdod::SkinFramework::inline CoreModule::inline SkinChangers
