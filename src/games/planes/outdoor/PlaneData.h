// The plane that the child chose, kept across the planes' scenes, and its parts, which every
// planes piece reads through `PlaneData::instance`:
//
//   if (Ref<PlaneData> data = PlaneData::instance) data->SetPlaneActive();
//
// A tap on a plane of the row makes a copy of its template; the copy is kept hidden until a scene
// shows it, and takes the yard's sorting as it is made. Choosing another lets go of the one before.
// Back in "OutDoor", and when the menu starts loading, the plane goes, and its hero and hit trigger
// with it.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/colliders/Collider.h"
#include "games/vehicles/VehicleData.h"
#include "games/vehicles/VehicleView.h"

namespace Planes {

class PlaneController;
class PlaneBehaviour;
class PlaneManualModeController;
class PlaneTakeoffController;
class PlaneLandingController;
class PlaneHitTrigger;
class TrailController;
class AirVehicleSound;
class AirVehicleSingleSound;

// Where a plane template stands in each scene that shows it.
class PlaneView : public Vehicles::VehicleView {
 public:
  // The plane's world x and y in its outdoor garage pose.
  Vec2 garageOffset;
  // The plane's x and y in the hangar of the flight world.
  Vec2 planesScenePosition;
  // The plane's x and y in the painting garage.
  Vec2 paintingScenePosition;

  ENGINE_COMPONENT(PlaneView, VehicleView,
                   Fields(garageOffset, planesScenePosition, paintingScenePosition));
};

class PlaneData : public Vehicles::VehicleData<PlaneData>, public Vehicles::IFlownVehicle {
 public:
  // Keeps the plane, takes its parts and hides it.
  void SetPlaneInMemory(const Ref<SceneObject>& plane, bool switchScene);

  // The plane in its outdoor garage pose; nothing without a plane.
  void Init();
  // Every flight part on or off; with `isTakeOffEnabled` the take-off waits for its tap.
  void TogglePlaneComponents(bool newState, bool isTakeOffEnabled);
  void ResetRotatingBodyTransform();
  void ResetPlaneHitTrigger();
  // Back to flying after a place that held the plane.
  void ExitFromMiniGame();
  void SetPlaneSoundActive();
  void SetPlaneActive();
  void ShowPlane();
  void CreatePlane() {}
  // The plane in the yard, where it is made: drawn as the yard's, its flames unlit.
  void OnOutDoorLoaded();
  // The painting garage starts loading: the flames go out.
  void OnPaintingSceneLoadStart();
  // Opens the scene that the yard's row names for a chosen plane, with the loading screen, putting
  // the plane's flames out as it starts. Nothing while another scene is loading.
  void OpenScene(const std::string& scene);

  Ref<SceneObject> FlownVehicle() const override { return planeInMemory; }

  Ref<Animator> animator;
  Ref<PlaneController> currentPlaneController;
  Ref<PlaneBehaviour> currentPlaneBehaviour;
  Ref<PlaneManualModeController> currentPlaneManualModeController;
  Ref<PlaneView> currentPlaneView;
  Ref<PlaneTakeoffController> currentPlaneTakeoffController;
  Ref<PlaneLandingController> currentPlaneLandingController;
  Ref<PlaneHitTrigger> currentPlaneHitTrigger;
  Ref<TrailController> currentTrailController;
  Ref<AirVehicleSound> currentPlaneSound;
  Ref<AirVehicleSingleSound> currentSinglePlaneSound;
  Ref<SceneObject> rotatingBody;
  Ref<SceneObject> planeBodyObject;
  // Added by the painting garage; none until the first visit.
  Ref<Collider> planeBodyCollider;
  Ref<SceneObject> planeInMemory;

 private:
  void OnSetInMemoryCompleted(const Vehicles::InstanceHandle& handle) override;
  void OnVehicleUnload() override;
  void OnAwakened() override {}
  void OnEnabled() override;
  void OnDisabled() override;

  static constexpr float LoadingScreenHideDelay = 0.5f;
  // Where a plane goes once it is made.
  // The boats' island answers first where both are loaded.
  int IslandOrder() const override { return 1; }

  ENGINE_COMPONENT(PlaneData, VehicleDataBase,
                   Operations(Init, ResetRotatingBodyTransform, ResetPlaneHitTrigger,
                              ExitFromMiniGame, SetPlaneSoundActive, SetPlaneActive, ShowPlane,
                              OnOutDoorLoaded, OnPaintingSceneLoadStart));
};

// The kept data's operations for a scene's events: the data outlives the scenes, which cannot
// name it. On a later visit to the yard, the scene's own data object is a copy that destroys
// itself, so the yard's garages set the island through the link too. A zone's exit gives the
// plane back through it:
//
//   onMinigameExit: [{target: /Flight, call: PlaneDataLink.ExitFromMiniGame}]
class PlaneDataLink : public Component {
 public:
  void ExitFromMiniGame() {
    if (Ref<PlaneData> data = PlaneData::instance) data->ExitFromMiniGame();
  }
  void SetIslandType(IslandType island) {
    if (Ref<PlaneData> data = PlaneData::instance) data->SetIslandType(island);
  }
  void OpenScene(std::string scene) {
    if (Ref<PlaneData> data = PlaneData::instance) data->OpenScene(scene);
  }

  ENGINE_COMPONENT(PlaneDataLink, Component,
                   Operations(ExitFromMiniGame, SetIslandType, OpenScene));
};

}  // namespace Planes
