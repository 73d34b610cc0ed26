// Shows the cars' utilities that nothing in the game calls yet, one button each, and says on a
// label what each did: the track's unique orders, both singleton bases, a pool's corners and its
// reset.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Text.h"
#include "games/cars/mud/WaterSimulationCars.h"

namespace Cars {

class CarsParts : public Component {
 public:
  void DrawUniqueOrder();
  void FindSingletons();
  void ShowPoolCorners();
  void ResetPool();

 private:
  void Say(std::string text);

  Ref<Text> _label;
  Ref<WaterSimulationCars> _pool;
  int _draws = 0;

  ENGINE_COMPONENT(CarsParts, Component, Fields(_label, _pool),
                   Operations(DrawUniqueOrder, FindSingletons, ShowPoolCorners, ResetPool));
};

}  // namespace Cars
