// The shared scenes' own voyage, played until the boats bring theirs: a boat that sails right by
// itself and follows a finger, the islands along its way, and the finish line, where the photo is
// taken.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "games/vehicles/Seams.h"
#include "games/vehicles/track/RandomGeneration.h"
#include "games/vehicles/track/Reusable.h"
#include "games/vehicles/track/TouchSystem.h"

namespace Vehicles {

class StandInSailor : public Component,
                      public Reusable::Touchable::IDragTouchable,
                      public ISailedVehicle,
                      public Reusable::TriggerReenter::ITriggerReenter {
 public:
  // Off until the voyage starts.
  void SetSail() { _sailing = true; }
  // Stops at the finish, and lets no finger take it.
  void Moor();
  bool IsMoored() const { return _moored; }

  float CameraYOffset() const override { return _cameraYOffset; }
  float SpeedX() const override { return _body ? _body->Velocity().x : 0; }
  bool IsDragged() const override { return _dragged; }

  bool CanReenterTrigger() const override { return _canReenter; }
  void SetCanReenterTrigger(bool value) override { _canReenter = value; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  void OnTouchBegan(Vec3 position, int fingerId) override;
  void OnTouchMoved(Vec3 position, int fingerId) override;
  void OnTouchEnded(Vec3 position, int fingerId) override;
  void OnClick() override;
  bool IsEnabled() const override { return Component::IsEnabled() && !_moored; }

  Vec2 WorldPoint(Vec3 screen) const;

  float _cruiseSpeed = 3.5f;
  // How fast it gathers or loses speed, in units a second each second.
  float _pickUp = 2;
  float _cameraYOffset = 0;
  float _dragSpeed = 7;
  Ref<AudioSource> _horn, _splash;

  Ref<Body> _body;
  bool _sailing = false, _moored = false, _dragged = false, _canReenter = false;
  int _fingerId = -1;
  float _speed = 0;
  double _draggedSince = 0;

  Vec2 _finger, _grip;

  static constexpr float MaxHeel = 20, RightingPerSecond = 4;
  // Of the way to the finger, a second.
  static constexpr float DragResponse = 6;

  ENGINE_COMPONENT(StandInSailor, Component,
                   Fields((_cruiseSpeed, AtLeast(0)), (_pickUp, AtLeast(0)), _cameraYOffset,
                          (_dragSpeed, AtLeast(0)), _horn, _splash),
                   Operations(SetSail, Moor));
};

// The islands of the voyage as they stand in the scene, told to the decorations that keep clear of
// them; then it raises `Placed`.
class StandInIslandLayout : public Component, public IIslandLayout {
 public:
  std::vector<std::pair<int, IslandEdges>> IslandsInfo() const override;
  std::vector<Vec3> IslandPositions() const override;
  std::string CurrentPort() const override { return _port.empty() ? "" : _port + "(Clone)"; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  std::vector<Ref<SceneObject>> _islands;
  std::string _port;
  Event<> _placed;

  ENGINE_COMPONENT(StandInIslandLayout, Component, Fields(_islands, _port, (_placed, "Placed")));
};

// The end of the voyage: the boat that sails in, or is let go inside, moors, the camera eases to
// the harbour and the photo is taken; then the child is back at the row of boats.
class StandInFinishLine : public Reusable::TriggerReenter::RTrigger {
 public:
  void OnContactEnter(Collider& other) override;

 private:
  void Leave();

  Ref<SceneObject> _cameraPoint;
  float _photoHold = 4;
  // After the photo has come up.
  float _hideAfter = 5;
  Ref<AudioSource> _cheer;
  bool _finished = false;

  ENGINE_COMPONENT(StandInFinishLine, RTrigger,
                   Fields(_cameraPoint, (_photoHold, AtLeast(0)), (_hideAfter, AtLeast(0)),
                          _cheer));
};

}  // namespace Vehicles
