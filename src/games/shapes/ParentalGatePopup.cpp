#include "games/shapes/ParentalGatePopup.h"
