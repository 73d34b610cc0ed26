#include "games/spellnook/dressing/DressingTypes.h"
