#include "games/spellnook/hero/HeroInHall.h"
