// A plane for the world's tests, and the island it comes from.
#pragma once

#include "engine/Engine.h"
#include "games/vehicles/Seams.h"

namespace PlanesTesting {

class TestIsland : public Component, public Vehicles::ILoadedIsland {
 public:
  IslandType LoadedIslandType() const override { return island; }

  IslandType island = IslandType::PlaneHelicopter;

 private:
  void OnCreate() override { Vehicles::Seam<Vehicles::ILoadedIsland>::Fill(*this, *this); }
  void OnDestroy() override { Vehicles::Seam<Vehicles::ILoadedIsland>::Empty(*this); }

  ENGINE_COMPONENT(TestIsland, Component, Fields(island));
};

}  // namespace PlanesTesting
