/*
 * Clears the flag at shutdown, so that it does not outlive a run.
 */
#include "shell/services/scenes/OpenBook.h"

#include "engine/tasks/Phase.h"

namespace {

const FrameStep forget(Phase::Shutdown, [] { OpenBook::IsNubo = false; });

}  // namespace
