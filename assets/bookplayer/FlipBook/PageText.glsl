#include "FlipBook/PageCommon"

vec4 Shade() { return vec4(PageWithWords(), 1.0); }
