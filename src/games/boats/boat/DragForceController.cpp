// On boats that need it: the joint pulls weakly while the boat is lifted out of the sea, and
// strongly, but never beyond `UnderWaterForce`, once it is back in.

#include "core/signals/SceneTransition.h"
#include "games/boats/boat/BoatDrag.h"

namespace Boats {

class DragForceController : public Component {
 public:
  void EnableForceChange() { _canChangeForce = true; }
  void DisableForceChange() { _canChangeForce = false; }

  void SwitchMaxForce() {
    if (!_boatDrag) return;
    TargetJoint& joint = _boatDrag->joint();
    if (!_boatDrag->IsUnderWater()) {
      joint.SetMaxForce(AboveWaterForce);
      _setForce = true;
    } else if (_setForce) {
      joint.SetMaxForce(UnderWaterForce);
      _setForce = false;
    }
    if (joint.MaxForce() > UnderWaterForce) joint.SetMaxForce(UnderWaterForce);
  }

 private:
  void OnFirstFrame() override {
    _boatDrag = GetComponent<BoatDrag>();
    _setForce = true;
    SceneTransition::OnBoatsLoaded.Add(this, &DragForceController::EnableForceChange);
    SceneTransition::OnSceneLoadStart.Add(this, &DragForceController::DisableForceChange);
  }
  void OnDestroy() override {
    SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
    SceneTransition::OnSceneLoadStart.RemoveAllOf(this);
  }
  void OnPhysicsStep() override {
    if (_canChangeForce) SwitchMaxForce();
  }

  static constexpr float AboveWaterForce = 50, UnderWaterForce = 300;

  bool _setForce = false;
  Ref<BoatDrag> _boatDrag;
  bool _canChangeForce = false;

  ENGINE_COMPONENT(DragForceController, Component,
                   Operations(EnableForceChange, DisableForceChange, SwitchMaxForce));
};

}  // namespace Boats
