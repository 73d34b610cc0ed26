#include "BookPlayer/DefaultARPaint"
