// Probe registers itself here.
#include "engine/scene/Probe.h"
