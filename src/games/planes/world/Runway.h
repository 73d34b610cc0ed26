// The road under the plane: a ring of nine identical pieces around it. A piece that falls more
// than 52 units behind goes back to the free stack, and the manager pastes a free piece at the edge
// that the plane nears, so the road never ends. After take-off the road lies at the road height.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Planes::Runway {

class RunwayManager;

// One road piece.
class Runway : public Component {
 public:
  bool OutOfCameraView() const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  static constexpr float _distanceToDisableByX = 52;
  static constexpr float _distanceToDisableByY = 8;

  Ref<RunwayManager> _manager;
  Ref<SceneObject> viewer;

  ENGINE_COMPONENT(Runway, Component);
};

class RunwayManager : public Component {
 public:
  static constexpr int _runwayCount = 9;
  static constexpr float _runwayLenght = 9.54f;
  static constexpr float _trippleLenght = 2 * _runwayLenght;
  static constexpr float _ultraLenght = 3 * _runwayLenght;
  // Where the road lies once the plane has taken off.
  static constexpr float roadNewPositionY = -1.2f;

  void AddToPool(Runway& runway);
  Ref<Runway> GetRunway() const;
  bool NeedPasteRight(float viewerPositionX) const;
  bool NeedPasteLeft(float viewerPositionX) const;
  void SetPositionAfterPlaneTakeoff();

  float LastPositionLeft() const { return _lastPositionLeft; }
  float LastPositionRight() const { return _lastPositionRight; }
  const std::vector<Ref<Runway>>& Pieces() const { return _pieces; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void Paste(float x);
  // After a jump past the edges (a teleport, a long frame) no paste would ever reach the plane:
  // the whole ring is laid again around it.
  void Recentre(float viewerPositionX);

  Ref<SceneObject> _runwayTemplate;
  std::vector<Ref<Runway>> _runwayList;
  std::vector<Ref<Runway>> _pieces;
  Ref<SceneObject> viewer;
  float _lastPositionLeft = 0, _lastPositionRight = 0;

  ENGINE_COMPONENT(RunwayManager, Component, Fields(_runwayTemplate),
                   Operations(SetPositionAfterPlaneTakeoff));
};

}  // namespace Planes::Runway
