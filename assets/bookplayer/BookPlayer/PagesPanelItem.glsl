#include "BookPlayer/Default"
