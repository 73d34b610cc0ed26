// The sky's places along the route. `SkyFadeBoatDetection` is a gate into another time of day:
// passing through it switches the voyage to the condition of the side the boat came from, and a
// boat that turns back inside changes nothing. `ChangeSkyFade` recolours the sky and the far
// islands while the boat is inside it, and gives back the time of day's colours as it leaves.
#pragma once

#include "games/boats/boat/BoatDetection.h"
#include "games/boats/sky/DayNight.h"

namespace Boats {

class SkyFadeBoatDetection : public BoatDetection {
 public:
  using DayConditions = DayNightController::DayConditions;

  DayConditions leftEnterCondition = DayConditions::Day, rightEnterCondition = DayConditions::Day;
  DayConditions selectedCondition = DayConditions::Day;
  bool isBoatMovingToRight = true;

 private:
  void OnBoatEnter(BoatDrag& boat) override;
  void OnBoatExit(BoatDrag& boat) override;

  ENGINE_COMPONENT(SkyFadeBoatDetection, BoatDetection,
                   Fields(leftEnterCondition, rightEnterCondition));
};

class ChangeSkyFade : public BoatDetection {
 public:
  bool IsEntered() const { return _entered; }

 private:
  void OnBoatEnter(BoatDrag& boat) override;
  void OnBoatStay(BoatDrag& boat) override {
    if (!_entered) OnBoatEnter(boat);
  }
  void OnBoatExit(BoatDrag& boat) override;

  SkyColorGradientPalete _colors;
  float _transition = 3;
  bool _entered = false;

  ENGINE_COMPONENT(ChangeSkyFade, BoatDetection, Fields(_colors, (_transition, AtLeast(0))));
};

}  // namespace Boats
