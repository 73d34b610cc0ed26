#include "BookPlayer/Font"
