/*
 * Lets finger events through to their listeners, asking the filter first where there is one and
 * converting the position only once it is permitted.
 */
#include "kit/events/PointerGates.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace VezodOdod::CoreFramework {

void PositionGate::Pass(Vec2 position, const OrrinVector2Event& event) {
  if (_filter->IsPermitted()) event(_valueTransferer->Transfer(position));
}

void AnyTouchProxy::OnFrame() {
  auto touches = Input::Touches();
  // Two fingers that come down in the same frame raise the event once, not twice.
  if (std::ranges::any_of(touches,
                          [](const Touch& touch) { return touch.phase == TouchPhase::Began; })) {
    _touchBegan();
  }
}

void PointerClickProxy::OnPointerClick(PointerEvent& event) {
  // Copied before the wired event runs, so `PointerClick` still gets the name the object had when
  // clicked, even if a listener renames it.
  std::string name = Object().Name();
  _onPointerClick(event.position);
  PointerClick(name);
}

void SimpleTap::Tap() {
  if (_filter->IsPermitted()) _onTap();
}

}  // namespace VezodOdod::CoreFramework
