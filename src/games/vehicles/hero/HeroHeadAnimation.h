// The hero's head in the painting garage: touched while the paint is out, the hero coughs or
// sneezes. The hero puts it on when it enters the garage; the planes hero switches it on and off.
#pragma once

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"

namespace Vehicles {

class IVehicleHero;

class HeroHeadAnimation : public Component, public PointerClickHandler, public PointerEnterHandler {
 public:
  void EnableHeadAnimation() { canPlayAnimation = true; }
  void DisableHeadAnimation() { canPlayAnimation = false; }
  bool CanPlayAnimation() const { return canPlayAnimation; }
  void SetCanPlayAnimation(bool value) { canPlayAnimation = value; }

  void OnPointerClick(PointerEvent& event) override { React(); }
  void OnPointerEnter(PointerEvent& event) override { React(); }

 private:
  void React();

  // The painting department comes first in the garage.
  static constexpr int PaintingDepartment = 0;

  bool canPlayAnimation = true;

  ENGINE_COMPONENT(HeroHeadAnimation, Component, Fields(canPlayAnimation),
                   Operations(EnableHeadAnimation, DisableHeadAnimation));
};

}  // namespace Vehicles
