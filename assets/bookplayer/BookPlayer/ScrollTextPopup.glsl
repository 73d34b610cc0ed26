#define POPUP
#include "BookPlayer/ScrollText"
