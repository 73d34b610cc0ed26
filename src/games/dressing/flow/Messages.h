// The dressing game's app-wide signals.
#pragma once

#include <memory>

#include "core/signals/Signals.h"
#include "games/dressing/model/Clothes.h"

namespace Dressing::Messages {

// A hero hands over its live set of worn clothes, once, when it starts.
struct SaveHeroClothSetSignal : ASignal<HeroName, std::shared_ptr<HeroClothSet>> {};
struct SetHeroBoredSignal : ASignal<HeroName> {};
// The child touched a cloth that the hero wears.
struct SetHeroClickedSignal : ASignal<> {};
struct SuccessClothSignal : ASignal<ClothType> {};
struct TakeScreenshotSignal : ASignal<> {};
// The one way a hero becomes the hero to dress.
struct UpdateHeroSignal : ASignal<HeroName> {};
struct WatchingEyesDisableSignal : ASignal<> {};

}  // namespace Dressing::Messages
