#include "BookPlayer/GlowPopup"
