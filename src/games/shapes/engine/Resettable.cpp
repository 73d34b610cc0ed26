/*
 * Passes exposing and disposing on to the components below: disposing goes child by child from
 * `OnDispose`, while the two public methods gather the active subtree in one search.
 */
#include "games/shapes/engine/Resettable.h"

namespace Shapes {

void ResettableComponent::OnDispose() {
  GameBase::ResettableComponent::OnDispose();
  for (SceneObject& child : Object().Children()) {
    // A child without such a component is passed over, together with whatever lies below it.
    if (auto below = child.GetComponent<GameBase::ResettableComponent>()) below->Dispose();
  }
}

void ResettableComponent::ExposeChildren() {
  for (const auto& component :
       Object().GetComponentsInChildren<GameBase::ResettableComponent>(Search::Active)) {
    component->Expose();
  }
}

void ResettableComponent::DisposeChildren() {
  for (const auto& component :
       Object().GetComponentsInChildren<GameBase::ResettableComponent>(Search::Active)) {
    component->Dispose();
  }
}

}  // namespace Shapes
