#define POPUP
#include "BookPlayer/Particles"
