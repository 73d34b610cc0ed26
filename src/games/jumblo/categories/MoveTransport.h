#pragma once

#include "engine/Engine.h"

namespace Jumblo {

// A vehicle, or a flying animal, that crosses the screen and comes round again from the other
// side. A boat bobs on its wave as it lands.
class MoveTransport : public Component {
 public:
  enum class TypeTransport { Air, Water };
  enum class DirectionMove { Left, Right };

  // From where it is to off the screen, and then round and round.
  void TweenMoveTransport();
  void LoopTween();
  void PasteToWater();
  void StopTween();
  void DisableWave();

 private:
  void OnDisable() override { StopTween(); }
  float Offscreen() const { return DragControllerBorder() + _offsetScreen; }
  static float DragControllerBorder();

  TypeTransport typeTransport = TypeTransport::Air;
  DirectionMove directionMove = DirectionMove::Right;
  // Seconds to cross the screen.
  float durationMove = 8;
  Ref<SceneObject> point, wave;
  float maxRandomDuration = 2;
  float _offsetScreen = 5;
  float _screenWidth = 0, _direction = 1;
  Tween _moveTween, _loopTweenMove;
  Sequence _bob;

  ENGINE_COMPONENT(MoveTransport, Component,
                   Fields(typeTransport, directionMove, (durationMove, AtLeast(0)), point, wave,
                          (maxRandomDuration, AtLeast(0)), _offsetScreen),
                   Operations(TweenMoveTransport, LoopTween, StopTween, DisableWave));
};

}  // namespace Jumblo
