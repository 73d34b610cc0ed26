#define POPUP
#include "BookPlayer/Jigsaw"
