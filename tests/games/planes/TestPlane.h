// A plane for the world's tests: it fills the seams through which the world finds the flown plane
// and its island.
#pragma once

#include "engine/Engine.h"
#include "games/vehicles/Seams.h"

namespace PlanesTesting {

class TestPlane : public Component, public Vehicles::IFlownVehicle, public Vehicles::ILoadedIsland {
 public:
  Ref<SceneObject> FlownVehicle() const override { return &Object(); }
  IslandType LoadedIslandType() const override { return island; }

  IslandType island = IslandType::PlaneHelicopter;

 private:
  void OnCreate() override {
    Vehicles::Seam<Vehicles::IFlownVehicle>::Fill(*this, *this);
    Vehicles::Seam<Vehicles::ILoadedIsland>::Fill(*this, *this);
  }
  void OnDestroy() override {
    Vehicles::Seam<Vehicles::IFlownVehicle>::Empty(*this);
    Vehicles::Seam<Vehicles::ILoadedIsland>::Empty(*this);
  }

  ENGINE_COMPONENT(TestPlane, Component, Fields(island));
};

}  // namespace PlanesTesting
