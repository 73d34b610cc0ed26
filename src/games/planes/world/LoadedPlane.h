// Where the world's pieces find the plane that is flown now.
#pragma once

#include "engine/Engine.h"
#include "games/vehicles/Seams.h"

namespace Planes {

// The loaded plane's object, or none while no plane is in the scene.
inline Ref<SceneObject> LoadedPlaneObject() {
  Vehicles::IFlownVehicle* flown = Vehicles::Seam<Vehicles::IFlownVehicle>::Get();
  return flown ? flown->FlownVehicle() : nullptr;
}

// The island of the plane that is loaded, or none.
inline IslandType LoadedIsland() {
  Vehicles::ILoadedIsland* loaded = Vehicles::Seam<Vehicles::ILoadedIsland>::Get();
  return loaded ? loaded->LoadedIslandType() : IslandType::None;
}

}  // namespace Planes
