#pragma blend Additive
#include "BookPlayer/SoftParticles"
