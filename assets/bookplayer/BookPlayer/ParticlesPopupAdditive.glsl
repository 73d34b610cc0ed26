#pragma blend Additive
#include "BookPlayer/ParticlesPopup"
