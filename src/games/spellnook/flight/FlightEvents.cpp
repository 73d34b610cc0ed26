/*
 * Passes the flight's events on and holds back one of them: after the bar fills, the end of a stun
 * is dropped until OnGameInitialized clears the flag for the next flight. The food screen opens at
 * once on the first frame, and half a second after a later request.
 */
#include "games/spellnook/flight/FlightEvents.h"

#include "games/spellnook/common/SpellnookScenesManager.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook::Gameplay::FlightOnBroom {

std::string FoodUniqueName(FoodName name) {
  return std::string(EnumName(GameType::Food)) + std::string(EnumName(name));
}

void FlightEvents::OnFirstFrame() {
  ShowScreen();
  ShowFoodScreen.Add(this, &FlightEvents::ShowFlightMenuPopup);
  canSelectFood = true;
}

void FlightEvents::OnDestroy() {
  Forget(this);
  // A newer hub may already have put itself in Instance, and clearing it then would lose that one.
  if (Instance == this) Instance = nullptr;
}

void FlightEvents::OnGameInitialized() {
  _flightOver = false;
  GameInitialized();
}

void FlightEvents::OnBarFilled() {
  _flightOver = true;
  BarFilled();
}

void FlightEvents::OnHitObstacleCompleted() {
  if (!_flightOver) HitObstacleCompleted();
}

void FlightEvents::Forget(const Owner* owner) {
  // An event added to the hub must be listed here too, or its handlers outlive their owner.
  for (auto* event :
       {&AreaTouchStart, &AreaTouchDown, &AreaTouchUp, &SelectItem, &BarAnimationCompleted,
        &GameInitialized, &GameCompleted, &ResetGame, &ShowFoodScreen, &BarFilled,
        &ReplaceTrackPiece, &CollectItem, &HitObstacle, &HitObstacleCompleted})
    event->RemoveAllOf(owner);
  ChangeAcceleratingObjectsSpeed.RemoveAllOf(owner);
  ShowNumber.RemoveAllOf(owner);
  UpdateSkyColor.RemoveAllOf(owner);
  PlayParticlesOnCollect.RemoveAllOf(owner);
}

void FlightEvents::ShowScreen() { Signals::Get<ShowScreenSignal>().Dispatch(_foodScreen.ID()); }

void FlightEvents::ShowFlightMenuPopup() {
  CallAfter(FoodScreenDelaySeconds, &FlightEvents::ShowScreen);
}

}  // namespace Spellnook::Gameplay::FlightOnBroom
