/*
 * Finds the object that should hear a pointer event and delivers it there. Each type has a `Route`
 * in a table, with one function that asks whether a component implements the interface and one
 * that calls it; an `EventTrigger` is asked for its listeners instead. `FindHandler` climbs with
 * `Handles` to the nearest object that qualifies, while `Send` never climbs, so callers find first
 * and send second.
 */
#include "engine/pointers/PointerEvent.h"

#include <algorithm>

#include "engine/pointers/EventTrigger.h"
#include "engine/scene/Notify.h"

namespace engine {
namespace {

// How one type of event reaches a component.
struct Route {
  bool (*accepts)(Component& component);
  // Only for a component that `accepts` has passed: the cast to a reference throws otherwise.
  void (*deliver)(Component& component, PointerEvent& event);
};

template <class Handler, void (Handler::*Method)(PointerEvent&)>
constexpr Route RouteTo{
    [](Component& component) { return dynamic_cast<Handler*>(&component) != nullptr; },
    [](Component& component, PointerEvent& event) {
      (dynamic_cast<Handler&>(component).*Method)(event);
    }};

// In the order of `PointerEventType`.
constexpr Route Routes[] = {
    RouteTo<PointerDownHandler, &PointerDownHandler::OnPointerDown>,
    RouteTo<PointerUpHandler, &PointerUpHandler::OnPointerUp>,
    RouteTo<PointerClickHandler, &PointerClickHandler::OnPointerClick>,
    RouteTo<PointerEnterHandler, &PointerEnterHandler::OnPointerEnter>,
    RouteTo<PointerExitHandler, &PointerExitHandler::OnPointerExit>,
    RouteTo<InitializePotentialDragHandler,
            &InitializePotentialDragHandler::OnInitializePotentialDrag>,
    RouteTo<BeginDragHandler, &BeginDragHandler::OnBeginDrag>,
    RouteTo<DragHandler, &DragHandler::OnDrag>,
    RouteTo<EndDragHandler, &EndDragHandler::OnEndDrag>,
    RouteTo<DropHandler, &DropHandler::OnDrop>,
    RouteTo<ScrollHandler, &ScrollHandler::OnPointerScroll>,
};

// The enum's value is the index: `Click` is 2 and takes the third route. A new type needs its row
// at the same place.
const Route& RouteOf(PointerEventType type) { return Routes[static_cast<int>(type)]; }

}  // namespace

// The press's camera stays in use wherever the finger goes, so a drag keeps to one view. Needs
// that camera or a main one.
Vec3 PointerEvent::WorldPoint(float worldZ) const {
  return (PressCamera() ? PressCamera() : Camera::Main())->ScreenToPlane(position, worldZ);
}

namespace Pointers {

bool Handles(const SceneObject& object, PointerEventType type) {
  for (Component& component : object.Components()) {
    if (!component.IsActiveAndEnabled()) continue;
    auto* trigger = dynamic_cast<EventTrigger*>(&component);
    // For a trigger only its listeners count, even if a derived class implements a handler
    // interface.
    if (trigger ? trigger->Catches(type) : RouteOf(type).accepts(component)) return true;
  }
  return false;
}

Ref<SceneObject> FindHandler(Ref<SceneObject> from, PointerEventType type) {
  while (from && !Handles(*from, type)) from = from->Parent();
  // Empty when nothing up to the root qualifies, which `Send` accepts.
  return from;
}

void Send(Ref<SceneObject> object, PointerEventType type, PointerEvent& event) {
  if (!object) return;
  ForEachComponent(*object, [&](Component& component) {
    // Asked when the component's turn comes, so an earlier handler can switch off a later one.
    if (!component.IsActiveAndEnabled()) return;
    if (auto* trigger = dynamic_cast<EventTrigger*>(&component)) {
      trigger->On(type)(event);
    } else if (RouteOf(type).accepts(component)) {
      Guarded("a pointer handler", &component, [&] { RouteOf(type).deliver(component, event); });
    }
  });
}

// The search starts above `from`, so a handler that forwards its event does not get it back.
void ForwardToParents(const SceneObject& from, PointerEventType type, PointerEvent& event) {
  Send(FindHandler(from.Parent(), type), type, event);
}

void ForwardToAllParents(const SceneObject& from, PointerEventType type, PointerEvent& event) {
  for (Ref<SceneObject> object = from.Parent(); object;) {
    Send(std::exchange(object, object->Parent()), type, event);
  }
}

bool IsTappable(const SceneObject& object) {
  using enum PointerEventType;
  // An object that only hears enter, exit, drop or scroll is not tappable.
  return std::ranges::any_of(std::array{Down, Up, Click, BeginDrag, Drag},
                             [&](PointerEventType type) { return Handles(object, type); });
}

}  // namespace Pointers
}  // namespace engine
