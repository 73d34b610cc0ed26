/*
 * Keeps a table of functions for each phase, sorted by order, which FrameStep objects fill and
 * RunAll walks.
 */
#include "engine/tasks/Phase.h"

#include <map>

#include "engine/base/Errors.h"

namespace engine {
namespace {

std::multimap<int, void (*)()>& StepsOf(Phase phase) {
  // Local to the function, so that it exists whenever a FrameStep at namespace scope registers.
  static std::multimap<int, void (*)()> steps[static_cast<int>(Phase::Shutdown) + 1];
  return steps[static_cast<int>(phase)];
}

}  // namespace

FrameStep::FrameStep(Phase phase, void (*function)(), int order) {
  StepsOf(phase).emplace(order, function);
}

void FrameStep::RunAll(Phase phase) {
  for (auto [order, function] : StepsOf(phase)) Guarded("the frame loop", nullptr, function);
}

}  // namespace engine
