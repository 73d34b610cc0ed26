#pragma once

#include <optional>

#include "bookplayer/model/BookData.h"
#include "ui/tween/EaseType.h"

namespace BookPlayer {

// The curve that a table names by "ease_type" ("easeIn", "easeOut", "easeInOut" or "easeNone") and
// "ease_function" ("Power0" to "Power4", "Sine", "Expo", "Circ" or "Bounce"). None when the pair is
// not one of those; such an entry moves linearly and keeps the defaults of the keys after it.
std::optional<TweenUI::EaseType> EaseOf(const Hashtable& data);

}  // namespace BookPlayer
