#define POPUP
#include "BookPlayer/JigsawWhite"
