#include "games/spellnook/hub/Ground.h"
