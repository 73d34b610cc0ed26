/*
 * Combines filters and actions: the filter stops asking at the first one that permits, and the
 * actions run by position or all in order.
 */
#include "games/coloring/wiring/FiltersAndActions.h"

#include <algorithm>

namespace Coloring {

bool MultiAnyFilter::IsPermitted() {
  return std::ranges::any_of(
      _filters, [](const Ref<kit::IFilterBehaviour>& filter) { return filter->IsPermitted(); });
}

void MultiInvokeAction::InvokeById(int id) {
  // Checked before the lookup, as operator[] does not test its index.
  if (id < 0 || id >= static_cast<int>(_actions.size())) {
    throw std::out_of_range(fmt::format("There is no action {} of {}", id, _actions.size()));
  }
  _actions[id]->DoAction();
}

void MultiInvokeAction::InvokeAll() {
  for (const Ref<kit::IAction>& action : _actions) action->DoAction();
}

}  // namespace Coloring
