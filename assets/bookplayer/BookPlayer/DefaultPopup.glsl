#define POPUP
#include "BookPlayer/Default"
