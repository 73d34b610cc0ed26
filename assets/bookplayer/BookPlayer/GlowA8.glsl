#include "BookPlayer/Glow"
