#pragma once

#include <algorithm>
#include <climits>

#include "engine/Engine.h"

namespace BookPlayer {

// Whatever takes a place in a book's drawing order. It must be an `Owner` too.
class IRenderOrder {
 public:
  // What one step of a book's "render_order" is worth.
  static constexpr int Step = 1'000'000;

  virtual ~IRenderOrder() = default;

  // The place that it should have now; higher is in front.
  virtual int VirtualRenderOrder() const = 0;
  // That place as the manager last took it over.
  virtual int SortingOrder() const = 0;
  virtual void SetSortingOrder(int order) = 0;
  // The number that the manager gave it.
  virtual int RendererSortingOrder() const = 0;
  virtual void SetRendererSortingOrder(int order) = 0;
  // One with several renderers numbers them here, counting `order` down from its own.
  virtual void SetRenderOrder(int& order) {}

 protected:
  // Book data may ask for more than an `int` holds.
  static int Saturated(double order) {
    return order > INT_MIN ? static_cast<int>(std::min<double>(order, INT_MAX)) : INT_MIN;
  }
};

// A place in that order for something without a mesh, which is told its number.
class RenderOrder : public Owner, public IRenderOrder {
 public:
  explicit RenderOrder(int renderOrder, Callback<int> onUpdate = {})
      : renderOrder(renderOrder), onUpdate(onUpdate), _sortingOrder(VirtualRenderOrder()) {}

  int VirtualRenderOrder() const final { return Saturated(double(renderOrder) * Step); }
  int SortingOrder() const override { return _sortingOrder; }
  void SetSortingOrder(int order) override { _sortingOrder = order; }
  int RendererSortingOrder() const override { return _rendererSortingOrder; }
  void SetRendererSortingOrder(int order) override { onUpdate(_rendererSortingOrder = order); }

  int renderOrder;
  Callback<int> onUpdate;

 private:
  int _sortingOrder, _rendererSortingOrder = 0;
};

}  // namespace BookPlayer
