#define POPUP
#include "BookPlayer/SoftParticles"
