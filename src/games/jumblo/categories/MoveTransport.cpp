/*
 * Sends one object across the screen without end: a first leg from where it stands to beyond the
 * edge, then laps that enter from the opposite side. The end of the first leg starts the laps,
 * which reuse the direction that leg has set. Stopping only pauses both tweens, and the next start
 * kills them.
 */
#include "games/jumblo/categories/MoveTransport.h"

#include "games/jumblo/drag/DragController.h"

namespace Jumblo {

float MoveTransport::DragControllerBorder() { return DragController::cameraBorder.x; }

void MoveTransport::TweenMoveTransport() {
  _screenWidth = DragControllerBorder();
  _direction = directionMove == DirectionMove::Left ? -1 : 1;
  if (typeTransport == TypeTransport::Water) PasteToWater();
  _moveTween.Kill();
  _loopTweenMove.Kill();
  float seconds = std::abs(durationMove - std::abs(Object().Position().x));
  _moveTween = Tweens::LocalMoveX(Object(), (_screenWidth + _offsetScreen) * _direction, seconds)
                   .Ease(Ease::Linear)
                   .OnComplete(this, &MoveTransport::LoopTween);
}

void MoveTransport::LoopTween() {
  _screenWidth = DragControllerBorder();
  float edge = _screenWidth + _offsetScreen;
  Vec3 at = Object().Position();
  // With a border of 9, an offset of 5 and direction 1, a lap runs from -14 to 14.
  Object().SetPosition({edge * -_direction, at.y, 0});
  _loopTweenMove.Kill();
  // Drawn once a call, so the laps that follow all take equally long.
  float seconds = Random::Range(durationMove, durationMove + maxRandomDuration);
  _loopTweenMove =
      Tweens::LocalMoveX(Object(), edge * _direction, seconds).Ease(Ease::Linear).Loops(Forever);
}

// The bob of a boat that lands on the water.
void MoveTransport::PasteToWater() {
  constexpr float Step = 0.5f;
  if (wave) wave->SetActive(true);
  if (!point) return;
  _bob.Kill();
  // A second landing bobs from rest again, not from a half-sunk height.
  point->SetLocalPosition({});
  _bob = Tweens::Sequence()
             .Append(Tweens::LocalMoveY(point, -0.3f, Step))
             .Append(Tweens::LocalMoveY(point, 0, Step))
             .Append(Tweens::LocalMoveY(point, -0.1f, Step));
  _bob.Ease(Ease::OutQuart);
}

void MoveTransport::StopTween() {
  _moveTween.Pause();
  _loopTweenMove.Pause();
}

void MoveTransport::DisableWave() {
  if (typeTransport == TypeTransport::Water && wave) wave->SetActive(false);
}

}  // namespace Jumblo
