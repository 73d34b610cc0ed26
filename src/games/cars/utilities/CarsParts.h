// Shows the cars' utilities that nothing in the game calls yet, one button each, and says on a
// label what each did: the track's unique orders, both singleton bases, a pool's corners and its
// reset, a car's wheel swapped for a bigger model and an upgrade put on and taken off it.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Text.h"
#include "games/cars/car/CarView.h"
#include "games/cars/garage/Upgrades.h"
#include "games/cars/mud/WaterSimulationCars.h"

namespace Cars {

class CarsParts : public Component {
 public:
  void DrawUniqueOrder();
  void FindSingletons();
  void ShowPoolCorners();
  void ResetPool();
  void ChangeFrontWheel();
  void ToggleUpgrade();

 private:
  void Say(std::string text);

  Ref<Text> _label;
  Ref<WaterSimulationCars> _pool;
  Ref<CarView> _car;
  Ref<SceneObject> _wheel;
  Ref<DragableUpgrade> _upgrade;
  int _draws = 0;

  ENGINE_COMPONENT(CarsParts, Component, Fields(_label, _pool, _car, _wheel, _upgrade),
                   Operations(DrawUniqueOrder, FindSingletons, ShowPoolCorners, ResetPool,
                              ChangeFrontWheel, ToggleUpgrade));
};

}  // namespace Cars
