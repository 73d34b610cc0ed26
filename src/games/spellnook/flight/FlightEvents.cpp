#include "games/spellnook/flight/FlightEvents.h"
