#include "engine/physics/colliders/Collider.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

// A door's tap area, off while a wand's magic fills the hall. It hears only while enabled, so a
// door switched back on while it was disabled stays off until the next time.
class ColliderDisabler : public Component {
 public:
  void ToggleColliderState(bool value) {
    if (_collider) _collider->SetEnabled(value);
  }

 private:
  void OnCreate() override { _collider = Object().GetComponent<Collider>(); }
  void OnEnable() override {
    Signals::Get<ToggleDoorsStateSignal>().AddListener(this,
                                                       &ColliderDisabler::ToggleColliderState);
  }
  void OnDisable() override {
    Signals::Get<ToggleDoorsStateSignal>().RemoveListener(this,
                                                          &ColliderDisabler::ToggleColliderState);
  }

  Ref<Collider> _collider;

  ENGINE_COMPONENT(ColliderDisabler, Component, Operations(ToggleColliderState));
};

}  // namespace Spellnook
