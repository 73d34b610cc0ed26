#include "BookPlayer/Common"

vec4 Shade() { return Clipped(Picture() * tint); }
