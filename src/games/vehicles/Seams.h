// What the shared vehicle code reads of the game being played. It knows no game, so each game
// fills the interfaces below that it has an answer for, from a component of its own:
//
//   void BoatDrag::OnEnable() { Vehicles::Seam<Vehicles::ISailedVehicle>::Fill(*this, *this); }
//   void BoatDrag::OnDisable() { Vehicles::Seam<Vehicles::ISailedVehicle>::Empty(*this); }
//
// and the shared code asks `Seam<I>::Get()`, which is null while nobody fills it. A filler that
// is destroyed without emptying its seam reads as gone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "shell/services/preferences/IslandType.h"

namespace Vehicles {

template <class I>
class Seam {
 public:
  // Of several fillers the one of the lowest order answers; among equals the first.
  static void Fill(Component& owner, I& filler, int order = 0) {
    Empty(owner);
    _fillers.push_back({Ref<Component>(&owner), &filler, order});
  }
  static void Empty(const Component& owner) {
    std::erase_if(_fillers, [&](const Filler& f) { return !f.owner || &*f.owner == &owner; });
  }
  static I* Get() {
    const Filler* best = nullptr;
    for (const Filler& f : _fillers) {
      if (f.owner && (!best || f.order < best->order)) best = &f;
    }
    return best ? best->filler : nullptr;
  }

 private:
  struct Filler {
    Ref<Component> owner;
    I* filler;
    int order;
  };
  static inline std::vector<Filler> _fillers;
};

// The island of the vehicle that is loaded now. Each vehicle kind's data fills it; the boats'
// answers before the planes'.
class ILoadedIsland {
 public:
  virtual ~ILoadedIsland() = default;
  virtual IslandType LoadedIslandType() const = 0;
};

// The vehicle that the child steers along a voyage, which the follow camera keeps in view.
class ISailedVehicle {
 public:
  virtual ~ISailedVehicle() = default;
  // How far the camera rests above the vehicle, suited to its size.
  virtual float CameraYOffset() const = 0;
  // World units a second; positive to the right.
  virtual float SpeedX() const = 0;
  virtual bool IsDragged() const = 0;
};

// The plane that the child flies, which the space music follows.
class IFlownVehicle {
 public:
  virtual ~IFlownVehicle() = default;
  virtual Ref<SceneObject> FlownVehicle() const = 0;
};

// The hero who rides the vehicle: its voice plays only in some of its states, and its head
// answers paint in the garage. The boats, cars and planes heroes each fill it.
class IVehicleHero {
 public:
  virtual ~IVehicleHero() = default;
  // Whether its animator is in that state on its first layer.
  virtual bool IsInState(std::string_view state) const = 0;
  // The state in which it begins to follow something with its eyes.
  virtual std::string FollowingEnterState() const = 0;
  // Coughs or sneezes at the paint.
  virtual void PlayOnPaintAnim() = 0;
};

// The painting garage on show, whichever game's it is.
class IPaintingGarage {
 public:
  virtual ~IPaintingGarage() = default;
  // Counted from 0, the painting department.
  virtual int CurrentDepartmentIndex() const = 0;
};

// The world x range that one generated island covers.
struct IslandEdges {
  float xLeft = 0, xRight = 0;
};

// Where the islands of the current voyage lie, and the port it ends at.
class IIslandLayout {
 public:
  virtual ~IIslandLayout() = default;
  // By island number, in the order they were placed.
  virtual std::vector<std::pair<int, IslandEdges>> IslandsInfo() const = 0;
  virtual std::vector<Vec3> IslandPositions() const = 0;
  // The name of the port's object, ending in "(Clone)"; empty before a voyage starts.
  virtual std::string CurrentPort() const = 0;
};

}  // namespace Vehicles
