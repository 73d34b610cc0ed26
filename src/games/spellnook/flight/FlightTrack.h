// The world of the broom flight, which scrolls past a camera that never moves sideways: a ring of
// track pieces recycled to the front, each showing one of its contents; clouds at their own
// depths; a four-colour sky that blends to new colours at its triggers; obstacles that stun the
// hero for 2 s. Whatever moves shares one model of speed.
#pragma once

#include <deque>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/spellnook/flight/FlightEvents.h"

namespace Spellnook::Gameplay::FlightOnBroom {

// Whether a collider is the flying hero's.
bool IsPlayer(const Collider& collider);

// A speed between a default and an accelerated one, eased by tweens, set straight from the hero's
// place while the child steers, stopped by a hit and started again after it.
class AcceleratingObject : public Component, protected FlightPart {
 public:
  virtual void SetSpeedTo(float updatedSpeed, float duration, bool isForced);
  void ChangeSpeed(float speed01);
  void EnableMovement();
  virtual void DisableMovement();
  void SetDefaultSpeed() { SetSpeedTo(_defaultSpeed, _duration, false); }
  void SetAcceleratedSpeed();
  virtual void SetInitialSpeed() { SetSpeedTo(_defaultSpeed, _duration, false); }
  float CurrentSpeed() const { return _currentSpeed; }
  bool IsMovementEnabled() const { return _isMovementEnabled; }

 protected:
  void OnFirstFrame() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override;
  virtual void Subscribe();
  virtual void Unsubscribe();

  float _defaultSpeed = 0.1f, _acceleratedSpeed = 0.2f;
  float _duration = 1;
  float _currentSpeed = 0;
  bool _isMovementEnabled = true;
  Tween _speedTweener;

  ENGINE_COMPONENT(AcceleratingObject, Component,
                   Fields(_defaultSpeed, _acceleratedSpeed, (_duration, AtLeast(0))));
};

class TrackPiece : public Component {
 public:
  void CreateIndexOrders() {
    entertainmentObjectsOrder = CreateIndexOrder(entertainmentObjects.size());
  }
  static std::deque<int> CreateIndexOrder(int length);
  void EnableRandomObjects();
  void DisableObjects();

  Ref<SceneObject> centerPoint;
  std::vector<Ref<SceneObject>> entertainmentObjects;
  std::deque<int> entertainmentObjectsOrder;
  bool hasEnabledEntertainment = false;

  ENGINE_COMPONENT(TrackPiece, Component, Fields(centerPoint, entertainmentObjects));
};

class TrackController : public AcceleratingObject {
 public:
  void InitTrack() {
    _cleared = false;
    GenerateRandomizedTrack();
  }
  // Empties the track until it is laid again.
  void ClearTrack();
  void GenerateRandomizedTrack();
  void MoveTrack();
  Ref<TrackPiece> CreateTrackPiece(std::deque<int>& order, float nextTrackPosition);
  void ToggleTrackPiece(TrackPiece& piece);
  void MoveTrackPiece(TrackPiece& piece);
  void ReplaceTrackPiece(TrackPiece& piece);
  void SetInitialSpeed() override { SetSpeedTo(0, _duration, false); }
  const std::vector<Ref<TrackPiece>>& Pool() const { return _trackPiecesPool; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  Task<> Run();

  float _startPositionX = 0;
  float _trackPieceLength = 24;
  float _distanceToEnable = 100;
  std::vector<Ref<TrackPiece>> _trackPieces;
  std::vector<Ref<TrackPiece>> _trackPiecesPool;
  bool _cleared = false;
  Ref<SceneObject> _cameraTransform;
  Task<> _moveRoutine;

  ENGINE_COMPONENT(TrackController, AcceleratingObject,
                   Fields(_startPositionX, _trackPieceLength, _distanceToEnable, _trackPieces),
                   Operations(InitTrack, MoveTrack));
};

// The sky's four colours live on its material as "_ColorTop", "_ColorMidTop", "_ColorMidBot" and
// "_ColorBot"; a new set blends in from whatever the sky shows now.
class SkyColor : public Component, FlightPart {
 public:
  void ChangeSkyColors(SkyColorGradient newColors);
  void ResetSkyColors() { ChangeSkyColors(_defaultColors); }
  SkyColorGradient GetCurrentColors();

 private:
  void OnCreate() override { _renderer = GetComponent<Renderer>(); }
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Apply(const SkyColorGradient& colors);

  Ref<Renderer> _renderer;
  float _changeDuration = 1;
  SkyColorGradient _currentColors, _defaultColors;
  Tween _colorTweener;
  bool _subscribed = false;

  ENGINE_COMPONENT(SkyColor, Component, Fields((_changeDuration, AtLeast(0))));
};

class TrackPieceSkyColor : public Component, public TriggerHandler, FlightPart {
  void OnTriggerEnter(Collider& other) override;

  SkyColorGradient _colorGradient;

  ENGINE_COMPONENT(TrackPieceSkyColor, Component, Fields(_colorGradient));
};

class CloudsGenerator : public AcceleratingObject {
 public:
  void MoveCloud(SceneObject& cloud);
  void ReplaceCloud(SceneObject& cloud);
  // The clouds drift on slowly while the hero is stunned.
  void DisableMovement() override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Task<> Run();

  float _cloudsSpawnRangeX = 15;
  Vec2 minMaxPositionZ{10, 30};
  std::vector<Ref<SceneObject>> _clouds;
  Ref<SceneObject> _cameraTransform;
  Task<> _updateRoutine;

  ENGINE_COMPONENT(CloudsGenerator, AcceleratingObject,
                   Fields(_cloudsSpawnRangeX, minMaxPositionZ, _clouds));
};

class Obstacle : public Component, public TriggerHandler, FlightPart {
 public:
  static constexpr float heroStunDuration = 2;

  void EnableCollider() { _collider->SetEnabled(true); }
  void DisableCollider() { _collider->SetEnabled(false); }
  void EnableSortingGroup() {
    if (_sortingGroup) _sortingGroup->SetEnabled(true);
  }
  void DisableSortingGroup() {
    if (_sortingGroup) _sortingGroup->SetEnabled(false);
  }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void Rearm() {
    EnableCollider();
    DisableSortingGroup();
  }

  int _orderLayerOnHitComplete = 0;
  Ref<Collider> _collider;
  Ref<SortingGroup> _sortingGroup;

  ENGINE_COMPONENT(Obstacle, Component, Fields(_orderLayerOnHitComplete));
};

}  // namespace Spellnook::Gameplay::FlightOnBroom
