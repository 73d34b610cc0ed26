#pragma blend Additive
#include "BookPlayer/Particles"
