// The boats' painting garage: it stands the chosen boat up to be painted with the hero for its
// garage on board, and gives both back to the voyage when the garage closes.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/delivery/Delivery.h"
#include "games/boats/selection/BoatData.h"
#include "games/vehicles/garage/Departments.h"

namespace Boats {

struct HeroData {
  TemplateKey heroAsset;
  IslandType garageType = IslandType::None;

  ENGINE_RECORD(HeroData, Fields(heroAsset, garageType));
};

class GarageController : public Vehicles::PaintingInitializator<BoatData> {
 public:
  static constexpr float LoadingScreenHideDelay = 0.5f;

  void LoadHero(const TemplateKey& heroReference);
  static void UnloadHero();

 private:
  Ref<Vehicles::VehicleView> SetVehicleView() override;
  void OnStarted() override;
  void SetupVehicle() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // The painting garage's entry hides the boat; the garage shows it again.
  void ShowBoat();
  void CreateHero();
  void SwitchOffComponents();
  void OnHeroLoaded(const Vehicles::InstanceHandle& handle);
  // The loading screen that the row's tap left up goes, however the hero comes.
  void HideLoadingScreenSoon();
  Task<> HideLoadingScreen();

  std::vector<HeroData> hero;
  Ref<BoatView> _currentBoatView;
  Ref<BoatDragShared> _currentBoatDrag;
  // The hero's load lives across scenes, with the boat it sits on.
  static inline Vehicles::InstanceHandle _heroOperationHandle;

  ENGINE_COMPONENT(GarageController, Vehicles::PaintingInitializatorBase, Fields(hero));
};

}  // namespace Boats
