#include "games/spellnook/hero/HeroColorChange.h"
