/*
 * Applies one order or layer to a whole set of renderers, and restores what `OnCreate` recorded
 * for each of them by index.
 */
#include "kit/rendering/SortingChanger.h"

namespace VezodOdod::CoreFramework {

void RendererSortingChanger::OnCreate() {
  for (const auto& renderer : _renderers) {
    _initOrders.push_back(renderer->GetOrder());
    _initLayers.push_back(renderer->GetLayer());
  }
}

void RendererSortingChanger::SetOrder(int order) {
  for (const auto& renderer : _renderers) renderer->SetOrder(order);
}

// Shifts each from its present order, so their order among themselves stays: 1 and 3 moved by 10
// become 11 and 13.
void RendererSortingChanger::AppendOrder(int amount) {
  for (const auto& renderer : _renderers) renderer->SetOrder(renderer->GetOrder() + amount);
}

void RendererSortingChanger::SetLayerID(int layer) {
  for (const auto& renderer : _renderers) renderer->SetLayer(layer);
}

void RendererSortingChanger::ResetToDefault() {
  for (size_t i = 0; i < _initOrders.size(); ++i) {
    _renderers[i]->SetOrder(_initOrders[i]);
    _renderers[i]->SetLayer(_initLayers[i]);
  }
}

}  // namespace VezodOdod::CoreFramework
