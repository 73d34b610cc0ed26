#define POPUP
#include "BookPlayer/Glow"
