#pragma once

#include "tools/pack/PackSource.h"

namespace tools {

// Reads each template of the pack, as the app would, runs its pack steps (see PackStep.h) and
// writes the fields that they changed into the template. The pack's assets must have been added to
// `Assets`. Returns whether any template changed; a template that cannot be read is added to
// `failures`, and the others go on.
bool RunPackSteps(PackSource& pack, std::vector<DocumentFailure>& failures);

}  // namespace tools
