/*
 * Gives the registered components descending numbers by their place in the drawing order. Changes
 * during a frame only raise a flag, so however many there are, they cost one sort in OnLateFrame.
 */
#include "bookplayer/resources/RenderOrderManager.h"

#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

void RenderOrderManager::Register(Ref<IRenderOrder> component) {
  _components.push_back(component);
  _updateRequired = true;
}

void RenderOrderManager::UnRegister(Ref<IRenderOrder> component) {
  auto found = std::find(_components.begin(), _components.end(), component);
  // The others keep their relative order, so a gap in the numbers needs no new sort.
  if (found != _components.end()) _components.erase(found);
}

void RenderOrderManager::UpdatePosition(Ref<IRenderOrder> component) {
  if (!component) return;
  int order = component->VirtualRenderOrder();
  if (order == component->SortingOrder()) return;
  component->SetSortingOrder(order);
  _updateRequired = true;
}

void RenderOrderManager::UpdateHierarchy(Ref<BaseBehaviour> node) {
  if (!node) return;
  UpdatePosition(node->meshComponent);
  for (const auto& child : node->children) UpdateHierarchy(child);
}

void RenderOrderManager::RemoveAll() {
  _components.clear();
  _updateRequired = false;
}

void RenderOrderManager::OnLateFrame() {
  if (!std::exchange(_updateRequired, false)) return;
  // Components that were destroyed without unregistering have become null.
  std::erase(_components, nullptr);
  _sorted.clear();
  for (const auto& each : _components)
    _sorted.push_back({each->SortingOrder(), _sorted.size(), each});
  // The sort is not stable, so the index settles ties: of two equal orders, the one registered
  // first is in front.
  std::ranges::sort(_sorted, [](const Place& a, const Place& b) {
    return a.order != b.order ? a.order > b.order : a.index < b.index;
  });
  int order = TopOrder;
  for (const Place& place : _sorted) {
    const Ref<IRenderOrder>& component = place.component;
    // The first gets 31999. If its SetRenderOrder counts down to 31997, the next one gets 31996.
    // The second check is there because the first call can run a callback that destroys the
    // component.
    if (component) component->SetRendererSortingOrder(--order);
    if (component) component->SetRenderOrder(order);
  }
}

}  // namespace BookPlayer
