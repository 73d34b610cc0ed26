/*
 * Takes a trigger contact through its gate in two steps, preparing the filters before asking them.
 */
#include "kit/events/ContactGates.h"

namespace VezodOdod::CoreFramework {

void TriggerGate::Pass(Ref<Collider> collider, const OrrinCollider2DEvent& event) {
  _conditionSettingEvent(collider);
  if (IsPermitted()) event(collider);
}

}  // namespace VezodOdod::CoreFramework
