// What is drawn over what. Renderers are drawn by ascending sorting layer, then order, then their
// material's queue, then from far to near, then from oldest to newest.
#pragma once

#include <compare>

#include "engine/scene/Component.h"

namespace engine {

// From back to front. A layer's id is its number; `ParseEnum` and `EnumName` go by its name.
enum class SortingLayer {
  Background = -1,
  Default = 0,
  Middle_1,
  Middle_2,
  FlyingObjects,
  FlyingCharacters,
  FollowingCharacters,
  Vehicle,
  OverVehicle,
  ForegroundObjects,
  Foreground,
  ItemFocus,
  Interface,
  Popup,
  Overlay,
};

template <>
inline constexpr EnumHome EnumHomeOf<SortingLayer>{"sorting layer", "src/engine/render/Sorting.h"};

struct SortingPlace {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const SortingPlace&) const = default;

  ENGINE_RECORD(SortingPlace, Fields(layer, order));
};

// What renderers and sorting groups have in common.
class Sortable : public Component {
 public:
  int Order() const { return _order; }
  void SetOrder(int order) {
    _order = order;
    DrawingChanged();
  }
  SortingLayer GetSortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) {
    _sortingLayer = layer;
    DrawingChanged();
  }
  SortingPlace Place() const { return {_sortingLayer, _order}; }

 protected:
  Sortable() = default;

  // Tells that what is drawn, or where it sorts, may have changed: each setter calls it, and so
  // does `OnFieldsChanged` where it matters. For those that keep a copy of their drawing fields.
  virtual void DrawingChanged() {}

 private:
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _order = 0;

  ENGINE_COMPONENT(Sortable, Component, Fields(_sortingLayer, _order),
                   Operations(SetOrder, SetSortingLayer));
};

}  // namespace engine
