#pragma blend Additive
#include "BookPlayer/SoftParticlesPopup"
