#include "games/spellnook/hero/HeroFeeding.h"
