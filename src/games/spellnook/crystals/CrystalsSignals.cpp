#include "games/spellnook/crystals/CrystalsSignals.h"
