#include "kit/transform/RotatableHats.h"

namespace Spellnook {

// The hero's hats, swaying against the tilt of its head.
class HeroRotatableHats : public VezodOdod::CoreFramework::RotatableHatsCore {
  ENGINE_COMPONENT(HeroRotatableHats, VezodOdod::CoreFramework::RotatableHatsCore);
};

}  // namespace Spellnook
