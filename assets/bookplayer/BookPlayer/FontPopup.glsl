#define POPUP
#include "BookPlayer/Font"
