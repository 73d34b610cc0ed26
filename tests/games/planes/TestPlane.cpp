#include "games/planes/TestPlane.h"
