#pragma once

#include "app/Hand.h"

namespace app {

// Taps, drags, puts down second fingers, presses back and pauses, as a toddler would, for so many
// seconds. It keeps its fingers off objects tagged "Quit".
void PlayLikeAToddler(Hand& hand, float seconds);

}  // namespace app
