/*
 * Turns the boat's positions on entry and exit into time-of-day switches and temporary sky
 * colours, and hands them to the sky and day controllers when those exist.
 */
#include "games/boats/sky/SkyZones.h"

#include "games/boats/boat/BoatDrag.h"

namespace Boats {

void SkyFadeBoatDetection::OnBoatEnter(BoatDrag& boat) {
  isBoatMovingToRight = boat.Object().Position().x < Object().Position().x;
  selectedCondition = isBoatMovingToRight ? leftEnterCondition : rightEnterCondition;
}

void SkyFadeBoatDetection::OnBoatExit(BoatDrag& boat) {
  // With the gate at 8, a boat entering at 5 is moving right: leaving at 11 applies the left
  // condition, leaving at 6 applies nothing.
  const bool beyond = boat.Object().Position().x >= Object().Position().x;
  // Leaving by the side it came in changes nothing.
  if (beyond != isBoatMovingToRight) return;
  if (DayNightController::instance)
    DayNightController::instance->ApplyDayCondition(selectedCondition);
}

void ChangeSkyFade::OnBoatEnter(BoatDrag& boat) {
  _entered = true;
  // Not stored as the default, so the change on exit can return to the palette held before.
  if (SkyFade::instance) SkyFade::instance->Change(_transition, _colors, false);
  if (DayNightController::instance)
    DayNightController::instance->ChangeFarIslandColor(_colors.farIsland);
}

void ChangeSkyFade::OnBoatExit(BoatDrag& boat) {
  if (SkyFade::instance) SkyFade::instance->Change(_transition);
  if (DayNightController::instance) {
    DayNightController& controller = *DayNightController::instance;
    controller.ChangeFarIslandColor(controller.GetCurrentFarIslandColor());
  }
  _entered = false;
}

}  // namespace Boats
