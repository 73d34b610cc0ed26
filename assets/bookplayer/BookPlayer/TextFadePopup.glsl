#define POPUP
#include "BookPlayer/TextFade"
