#define POPUP
#include "BookPlayer/PagesPanelItem"
