// Changes what is drawn over what. A layer's id is its number in `SortingLayer`.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/renderers/SortingGroup.h"
#include "kit/Config.h"

namespace VezodOdod::CoreFramework::inline RenderingModule {

// The order and layer of one drawable. Both are plain numbers here, so that a changer can treat
// canvases, groups and renderers alike.
struct IRendererSorting {
  virtual ~IRendererSorting() = default;
  virtual int GetOrder() = 0;
  virtual void SetOrder(int order) = 0;
  virtual int GetLayer() = 0;
  virtual void SetLayer(int layer) = 0;
};

// A layer and an order kept as an asset. The order serves as a value to set or as an amount to
// add, depending on which operation reads it.
class SortingLayerData : public ConfigAsset {
 public:
  int SortingLayerID() const { return static_cast<int>(_sortingLayerID); }
  int SortingOrder() const { return _sortingOrder; }

 private:
  SortingLayer _sortingLayerID = SortingLayer::Default;
  int _sortingOrder = 0;

  ENGINE_TYPE(SortingLayerData, ConfigAsset, Fields(_sortingLayerID, _sortingOrder));
};

// Forwards to anything with `Order` and `GetSortingLayer` and their setters.
template <class Sorted>
class SortingProxy : public Component, public IRendererSorting {
 public:
  int GetOrder() override { return _sorted->Order(); }
  void SetOrder(int order) override { _sorted->SetOrder(order); }
  int GetLayer() override { return static_cast<int>(_sorted->GetSortingLayer()); }
  // The number is cast without a check, so it has to be one of `SortingLayer`.
  void SetLayer(int layer) override { _sorted->SetSortingLayer(static_cast<SortingLayer>(layer)); }

 protected:
  Ref<Sorted> _sorted;
};

class CanvasRendererSortingSetterProxy : public SortingProxy<Canvas> {
  ENGINE_COMPONENT(CanvasRendererSortingSetterProxy, Component, Fields((_sorted, "_canvas")),
                   Operations(SetOrder, SetLayer));
};

class SortingGroupSetterProxy : public SortingProxy<SortingGroup> {
  ENGINE_COMPONENT(SortingGroupSetterProxy, Component, Fields((_sorted, "_sortingGroup")),
                   Operations(SetOrder, SetLayer));
};

// Holds the general `Renderer`, so it is not limited to sprites.
class SpriteRendererSortingSetterProxy : public SortingProxy<Renderer> {
  ENGINE_COMPONENT(SpriteRendererSortingSetterProxy, Component, Fields((_sorted, "_renderer")),
                   Operations(SetOrder, SetLayer));
};

// Sets, shifts and restores the sorting of several drawables together.
class RendererSortingChanger : public Component, public IResettableBehaviour {
 public:
  void SetOrder(int order);
  void AppendOrder(int amount);
  void SetLayerID(int layer);
  // The same with the values of `sortingData`.
  void SetOrderFromData() { SetOrder(_sortingData->SortingOrder()); }
  // Adds up when repeated: with an order of 5, two calls raise a renderer from 0 to 10. Only
  // `ResetToDefault` goes back to the first value.
  void AppendOrderFromData() { AppendOrder(_sortingData->SortingOrder()); }
  void SetLayer() { SetLayerID(_sortingData->SortingLayerID()); }
  void ResetToDefault() override;

 private:
  void OnCreate() override;

  Config<SortingLayerData> _sortingData;
  std::vector<Ref<IRendererSorting>> _renderers;
  // Both run parallel to `_renderers`, which must keep its order and not shrink after creation.
  std::vector<int> _initOrders, _initLayers;

  ENGINE_COMPONENT(RendererSortingChanger, Component, Fields(_sortingData, _renderers),
                   Operations(SetOrder, AppendOrder, SetLayerID, SetOrderFromData,
                              AppendOrderFromData, SetLayer, ResetToDefault));
};

}  // namespace VezodOdod::CoreFramework::inline RenderingModule
