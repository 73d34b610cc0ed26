// A mud string between two ends (`GooStickTrigger`). When a wheel rolls into the armed end, that
// end sticks to the wheel's rim and rides with it: the string stretches behind the car and thins,
// and once its ends are more than `_unstickDistance` apart it snaps back to where it rests, with a
// splash. Stuck to the car, it goes home at once when the car leaves the place where it makes
// sense: a loop, the finish, the way out of the race, or its track piece switching off.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/curves/Curve.h"
#include "engine/physics/Physics.h"
#include "games/cars/goo/GooStickTrigger.h"

namespace engine {
class AudioClip;
class LineRenderer;
class Material;
}  // namespace engine

namespace Cars {

class CarWheel;
class TrackPiece;

class GooSegment : public Component {
 public:
  // The blend from the relaxed width curve to the stretched one at `distance` between the ends.
  float GetLerpValue(float distance) const;

  void Stick(Ref<SceneObject> point, Ref<Collider> parentCollider);
  void UnStick();
  // The armed end takes its place where it now rests.
  void Break();
  void ToStartPoint(Callback<> onComplete);
  void ToEndPoint(Callback<> onComplete);
  void ResetSegment();
  void ResetSignal();
  // Home from the car, whatever it was doing: back as the string was laid.
  void ReturnYourGooSegmants();
  // The armed end is the one whose trigger is on.
  void SetStickTrigger();

  bool StartStickTriggerActive() const { return _startStickTrigger->IsActive(); }
  void SetStartStickTriggerActive(bool active) { _startStickTrigger->SetIsActive(active); }
  bool EndStickTriggerActive() const { return _endStickTrigger->IsActive(); }
  void SetEndStickTriggerActive(bool active) { _endStickTrigger->SetIsActive(active); }
  bool IsConnectedToWheel() const { return !_endStickTrigger->IsActive(); }
  StickToObjects StickToObject() const;
  void SetStickToObject(StickToObjects target);
  bool IsConnected() const { return _isConnected; }
  void SetIsConnected(bool connected) { _isConnected = connected; }
  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }

  SceneObject& StartPoint() const { return _startStickTrigger->Object(); }
  SceneObject& EndPoint() const { return _endStickTrigger->Object(); }
  Ref<GooStickTrigger> StickTrigger() const { return stickTrigger; }
  const Curve& CurrentCurve() const { return _currentCurve; }
  // From 6 relaxed to 3 stretched as far as the line can go.
  int CapVertices() const { return _capVertices; }
  Ref<engine::LineRenderer> Line() const { return _lineRenderer; }

  int unsticksCounter = 0;
  // No let-go is running.
  bool isUnstickComplete = true;
  // Set by a connector: it resets the partner too.
  Callback<GooSegment&> resetSignalAction;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

  void ListenForReturn();
  void StopListeningForReturn();
  void FinishUnStick();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip) const;

  static constexpr int RelaxedCapVertices = 6;
  static constexpr int CapVerticesLost = 3;
  static constexpr float ThinnestWidth = 0.1f;
  static constexpr float SnapSeconds = 0.1f;
  static constexpr float LeastDirection = 0.00001f;

  Ref<GooStickTrigger> _startStickTrigger, _endStickTrigger;
  Ref<GooStickTrigger> stickTrigger, _originStickTrigger;
  bool _isConnected = false, _originIsConnected = false;
  float _width = 0.5f, _originWidth = 0.5f;
  std::shared_ptr<engine::Material> _material;
  int _lineRendererPositions = 11;
  Ref<engine::LineRenderer> _lineRenderer;
  std::vector<Vec3> positions;
  Curve _normalCurve = {{{0, 1}, {0.5f, 1}, {1, 1}}};
  Curve _stretchedCurve = {{{0, 1}, {0.5f, 0.2f}, {1, 1}}};
  Curve _stretchedConnectedCurve = {{{0, 1}, {0.5f, 0.5f}, {1, 0.2f}}};
  Curve _currentCurve, _originCurrentCurve;
  int _capVertices = RelaxedCapVertices;
  float _unstickDistance = 5;
  // After this many let-goes the string goes home; below 1, never.
  int _unsticksToDestroy = -1;
  std::shared_ptr<AudioClip> stickSound, unstickSound;
  Ref<TrackPiece> _trackPieceParent;
  // What `ReturnYourGooSegmants` listens to while the string clings to the car.
  Ref<CarWheel> _listenedCar;
  Ref<TrackPiece> _listenedPiece;

  ENGINE_COMPONENT(GooSegment, Component,
                   Fields(_startStickTrigger, _endStickTrigger, stickTrigger, _isConnected, _width,
                          _material, _lineRendererPositions, _normalCurve, _stretchedCurve,
                          _stretchedConnectedCurve, _unstickDistance, _unsticksToDestroy,
                          stickSound, unstickSound, _trackPieceParent),
                   Operations(UnStick, ResetSegment, ReturnYourGooSegmants, SetStickTrigger));
};

}  // namespace Cars
