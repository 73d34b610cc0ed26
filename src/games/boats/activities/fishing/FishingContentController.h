// The fishing island's switch: on, the rod goes into the hero's hand, the pond fills and swims,
// the hook's area is placed under the rod and the boat turns about and keeps still; off, all of
// it goes back to rest, and the boat with it. While fishing, the boat keeps its place too.
#pragma once

#include "engine/Engine.h"
#include "games/boats/activities/fishing/FishingAreaController.h"

namespace Boats {

// The rod, which follows the hero's grip while fishing.
class FishingRod : public Component {
 public:
  void Initialize();
  void ResetObject();

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Ref<SceneObject> _rodPosition;
  Ref<FishingHero> _fishingHero;
  bool _isInitializedRodPosition = false;
  Ref<SceneObject> _initialParent;
  Vec3 _initialLocalPosition{0}, _initialRotation{0}, _initialScale{1};

  ENGINE_COMPONENT(FishingRod, Component, Fields(), Operations(Initialize, ResetObject));
};

class FishingContentController : public Component {
 public:
  void EnableFishing();
  void DisableFishing();
  void RotateBoat(Vec3 euler);
  void FreezeBoat();

 private:
  // Off from the start, without the boat, which is not at this island yet.
  void OnFirstFrame() override { PutAway(); }
  void OnDestroy() override;
  void PutAway();
  // The moored boat stays where it is while fishing: a finger on the pond, which is also a finger
  // on the sea, would push it away under the pond.
  void HoldBoat(bool hold);

  Ref<FishingRod> fishingRod;
  Ref<FishingDraggableHook> fishingHook;
  Ref<FishingAreaController> fishingArea;
  Vec3 _boatRotation{0, 180, 0};
  bool _listening = false;

  ENGINE_COMPONENT(FishingContentController, Component,
                   Fields(fishingRod, fishingHook, fishingArea, _boatRotation),
                   Operations(EnableFishing, DisableFishing, FreezeBoat));
};

}  // namespace Boats
