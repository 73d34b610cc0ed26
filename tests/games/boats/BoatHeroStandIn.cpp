#include "BoatHeroStandIn.h"
