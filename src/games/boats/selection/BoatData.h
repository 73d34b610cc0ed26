// The boat that the child chose, kept from the tap in the row until the row has loaded again:
// `BoatData` holds it and what the boats scenes share about it, `BoatView` is its paintable side
// with its places and outlines, and `BoatListItem` is one boat of the row.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/pointers/PointerEvent.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/vehicles/VehicleData.h"
#include "games/vehicles/VehicleView.h"
#include "shell/services/layout/ContentPositionSaver.h"

namespace Boats {

class BoatView : public Vehicles::VehicleView {
 public:
  // Added to the follow camera's height above the boat.
  float resetCameraYOffset = 0;
  // Where the boat stands in the garage, and where it starts a voyage.
  Vec2 paintingScenePosition{0, 2.5f};
  Vec3 boatScenePosition{0, -1, 0};

  // The hull's outline for sailing (true), the wider one that takes paint and stickers (false).
  void SwitchCollider(bool value);

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void EnableDrag();

  std::vector<Vec2> _boatColliderPoints;
  std::vector<Vec2> _extendedBoatColliderPoints;
  bool _hullStored = false;
  Ref<Collider> _boatMast;

  ENGINE_COMPONENT(BoatView, Vehicles::VehicleView,
                   Fields(resetCameraYOffset, paintingScenePosition, boatScenePosition, _boatMast),
                   Operations(SwitchCollider));
};

class BoatData : public Vehicles::VehicleData<BoatData> {
 public:
  static constexpr float SceneSwitchDuration = 0.5f;

  Ref<BoatDragShared> CurrentBoatDrag;
  Ref<BoatView> CurrentBoatView;
  // The boat's resting height on the voyage, set when it leaves its garage.
  float OnScenePositionY = 0;
  bool FromMiniGame = false;
  // Where each island of the voyage was placed, by its number.
  std::map<int, Vec3> islandDictionary;
  // A boat of the row is being loaded.
  bool IsClick = false;
  // The garage of the chosen boat, which the map's route does not change.
  IslandType GarageType = IslandType::None;

  Ref<SceneObject> Boat() const { return _boatInMemory; }

  void SetBoatActive();
  void ShowBoat();
  void HideBoat();
  // Enables the boat's drag and puts it at its start on the voyage.
  void BoatInit();
  void ClearBoatDropper();

 private:
  void OnSetInMemoryCompleted(const Vehicles::InstanceHandle& handle) override;
  void OnVehicleUnload() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAwakened() override;
  int IslandOrder() const override { return -1; }

  Ref<SceneObject> _boatInMemory;

  ENGINE_COMPONENT(BoatData, Vehicles::VehicleDataBase,
                   Operations(SetBoatActive, ShowBoat, HideBoat, BoatInit, ClearBoatDropper));
};

// One boat of the row: a tap loads it and takes it to the garage, unless the loading screen is up
// or another boat is on its way.
class BoatListItem : public Component, public PointerClickHandler {
 public:
  void OnClick();

 private:
  void OnPointerClick(PointerEvent&) override { OnClick(); }

  IslandType islandType = IslandType::BoatStandart;
  TemplateKey boatTemplate;
  Ref<Common::ContentPositionSaver> contentPositionSaver;

  ENGINE_COMPONENT(BoatListItem, Component, Fields(islandType, boatTemplate, contentPositionSaver),
                   Operations(OnClick));
};

// Keeps the boats' global managers for the whole run; a second holder goes at once.
class ManagersController : public Component {
 public:
  static inline Ref<ManagersController> instance;

 private:
  void OnCreate() override;

  TemplateKey globalManagersTemplate;

  ENGINE_COMPONENT(ManagersController, Component, Fields(globalManagersTemplate));
};

// One route of the map: it lights up under the pointer, and a tap sets sail for its port.
class MapPieceButton : public Component,
                       public PointerClickHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler {
 public:
  static inline const Color PRESSED_BTN_MATERIAL_COLOR{1.0f, 0.611f, 0.196f, 1.0f};

  void OnClick();

 private:
  void OnCreate() override;
  void OnPointerClick(PointerEvent&) override { OnClick(); }
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;

  IslandType islandType = IslandType::BoatStandart;
  Event<> clicked;
  Ref<SpriteRenderer> _renderer;
  Color _startColor;

  ENGINE_COMPONENT(MapPieceButton, Component, Fields(islandType, clicked), Operations(OnClick));
};

}  // namespace Boats
