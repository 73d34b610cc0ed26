/*
 * Passes a click or an entering pointer on to the hero, if the switch is on and department 0 is
 * current.
 */
#include "games/vehicles/hero/HeroHeadAnimation.h"

#include "games/vehicles/Seams.h"

namespace Vehicles {

void HeroHeadAnimation::React() {
  const IPaintingGarage* garage = Seam<IPaintingGarage>::Get();
  if (!canPlayAnimation || !garage || garage->CurrentDepartmentIndex() != PaintingDepartment) {
    return;
  }
  if (IVehicleHero* hero = Seam<IVehicleHero>::Get()) hero->PlayOnPaintAnim();
}

}  // namespace Vehicles
