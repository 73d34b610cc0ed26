#include "engine/physics/colliders/Collider.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/MenuEvents.h"

namespace Spellnook {

// Judges where an element from the panel was let go: within the upright box of `_collider` it
// lands on the hero, whose reaction is the element's trigger; elsewhere it goes back. Either way
// the hero can be touched again.
class HeroDropElement : public Component {
 public:
  void CheckDropElement(Vec3 dropPosition, std::string animationTrigger) {
    Signals::Get<HeroToggleDragAreaSignal>().Dispatch(true);
    if (!_menuEvents) return;
    Bounds box = _collider ? _collider->WorldBounds() : Bounds{};
    if (_collider && box.Contains({dropPosition.x, dropPosition.y, box.Center().z})) {
      _menuEvents->OnElementDropSuccess();
      _menuEvents->OnElementDropSuccessAnimateTrigger(animationTrigger);
    } else {
      _menuEvents->OnElementDropFail();
    }
  }

 private:
  void OnFirstFrame() override {
    if ((_menuEvents = MenuEvents::Instance))
      _menuEvents->CheckElementDropPosition.Add(this, &HeroDropElement::CheckDropElement);
  }
  void OnDestroy() override {
    if (_menuEvents)
      _menuEvents->CheckElementDropPosition.Remove(this, &HeroDropElement::CheckDropElement);
  }

  Ref<Collider> _collider;
  Ref<MenuEvents> _menuEvents;

  ENGINE_COMPONENT(HeroDropElement, Component, Fields(_collider));
};

}  // namespace Spellnook
