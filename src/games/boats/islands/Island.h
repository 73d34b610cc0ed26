// An island of the voyage. Far away it is small and follows the horizon; opened, it comes near at
// full size behind a white flash, the boat is moored at its landing with a rope and the camera
// stands still on it. One island is open at a time (`Island::opened`); closing undoes the steps
// behind a second flash.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/LineRenderer.h"
#include "games/boats/boat/BoatDetection.h"
#include "games/boats/voyage/VoyageShared.h"
#include "games/vehicles/track/LinkPosition.h"
#include "games/vehicles/track/TouchSystem.h"

namespace Boats {

// The mooring line from the island to the boat's rope point, sagging in the middle.
class IslandRope : public Component {
 public:
  Ref<SceneObject> target;

  // The line's point `i` of `count` between `from` and `to` with the middle lowered by `sag`.
  static Vec3 Point(Vec3 from, Vec3 to, float sag, int i, int count);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  int _count = 5;
  float _offset = -0.5f;
  Ref<LineRenderer> _rope;

  ENGINE_COMPONENT(IslandRope, Component, Fields(target, (_count, AtLeast(2)), _offset));
};

class Island : public Component, public IslandShared {
 public:
  // The open island, as itself.
  static Island* Current();
  // Closes whichever island is open.
  static void CloseIsland();

  void Open();
  void Close();
  // Too many loose toys on the island: one of them turns heavy and goes.
  void CheckObjectsCount();

  Ref<SceneObject> Objects() const { return objects; }
  Event<>& OnOpen() { return onOpen; }
  Event<>& OnClose() { return onClose; }

  static constexpr float HeavyMass = 5, HeavyLifetime = 2;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OpenStep();
  void CloseStep();

  float _farScale = 0.5f;
  Event<> onOpen, onClose, onOpenComplete, onCloseComplete;
  Vec3 _onOpenOffset{0, 0.5f, 0};
  Ref<SceneObject> _cameraPosition, _boatPosition;
  Ref<IslandRope> _rope;
  float _islandOpenCameraZoomValue = 6.5f, _cameraZoomValue = 5, _cameraZoomDuration = 0.5f;
  Ref<SceneObject> objects;
  int objectsMaxCount = 10;
  Ref<Collider> _collider;
  Vec3 _initialScale{1};
  Ref<Vehicles::Reusable::LinkPos::LinkPositionIsland> _link;

  ENGINE_COMPONENT(Island, Component,
                   Fields((_farScale, AtLeast(0.01)), onOpen, onClose, onOpenComplete,
                          onCloseComplete, _onOpenOffset, _cameraPosition, _boatPosition, _rope,
                          _islandOpenCameraZoomValue, _cameraZoomValue, _cameraZoomDuration,
                          objects, objectsMaxCount),
                   Operations(Open, Close, CheckObjectsCount));
};

// The island's tap target. A tap raises `_onClick` (the island's `Open`) once the boat is out of
// its garage; a touch held for a moment pushes the boat as a finger on the sea does.
class OnObjectClick : public Component, public Vehicles::Reusable::Touchable::IDragTouchable {
 public:
  void AddClickEvent(Callback<> action);

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override;
  bool IsEnabled() const override { return Component::IsEnabled(); }

  static constexpr float HoldSeconds = 0.2f;

 private:
  Event<> _onClick;
  bool _clicked = false, _touchBegan = false, _floatBegan = false;
  Task<> _hold;

  ENGINE_COMPONENT(OnObjectClick, Component, Fields(_onClick), Operations(OnClick));
};

}  // namespace Boats
