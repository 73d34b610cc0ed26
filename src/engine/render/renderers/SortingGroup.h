#pragma once

#include "engine/render/Roster.h"
#include "engine/render/Sorting.h"

namespace engine {

// Sorts the renderers at and below its object as one, by its own layer, order and position. Theirs
// then count only among themselves. Groups nest, and keep the sprite masks in them to themselves.
class SortingGroup : public Sortable {
 public:
  SortingGroup() { Roster<SortingGroup>::Join(*this); }

 private:
  ENGINE_COMPONENT(SortingGroup, Sortable);
};

}  // namespace engine
