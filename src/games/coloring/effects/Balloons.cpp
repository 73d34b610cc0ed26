/*
 * Places balloons in rows across the screen, bursts them after a wait, and resets or recolours
 * them. Placement runs from Init, which measures the edges, through ConfigurePosition for each
 * item; the last position and the row's count carry over between calls until Dispose. The other
 * components work on their own and pass their results on through events or to the body and skin
 * they hold.
 */
#include "games/coloring/effects/Balloons.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/coloring/layout/CameraHandOver.h"

namespace Coloring {

void SequentialByScreenWidthPositionsConfigurator::Init() {
  CameraCorners view = CameraBorders().GetCameraRect();
  _minX = view.LeftBottom.x + _leftOffset;
  _maxX = view.RightBottom.x + _rightOffset;
}

void SequentialByScreenWidthPositionsConfigurator::ConfigurePosition(Ref<SceneObject> item) {
  Vec3 own = Object().Position();
  item->SetPosition({GetNewPosition(), own.y, own.z});
}

// With a row limit of 4 the count runs 1, 2, 3, 0 over four items, and the 0 sends the fifth back
// to the left. A candidate at or past `_maxX` ends the row sooner. After Dispose the last position
// is the largest float, so the first candidate cannot fit either.
float SequentialByScreenWidthPositionsConfigurator::GetNewPosition() {
  float gap = _itemsOffset, widest = _itemsOffset * _itemsOffsetRangeMultiplier;
  // Both are drawn each time, so that the sequence of draws does not depend on the row.
  float first = Random::Range(_minX, _minX + widest);
  float candidate = Random::Range(_lastPosition + gap, _lastPosition + widest);
  float result;
  if (_currentItemCount == 0 || !(candidate < _maxX)) {
    result = first;
    _currentItemCount = StartPositionCount;
  } else {
    result = candidate;
    _currentItemCount = _currentItemCount + 1 < _maxRowItemCount ? _currentItemCount + 1 : 0;
  }
  return _lastPosition = result;
}

void SequentialByScreenWidthPositionsConfigurator::Dispose() {
  _currentItemCount = 0;
  _lastPosition = Largest;
  _minX = -Largest;
  _maxX = Largest;
}

void BalloonExploder::DelayExplosion() {
  // An earlier wait goes on: each call bursts once.
  StartRoutine(ExplodeLater(_cancelTokenSource.emplace().Token()));
}

Task<> BalloonExploder::ExplodeLater(CancellationToken token) {
  co_await Seconds(_randomizer->GetIndex(), token);
  // Checked after the wait, so that a balloon disabled meanwhile does not burst.
  if (!token.IsCancelled()) _explosion();
}

void BalloonExploder::OnDisable() {
  if (_cancelTokenSource && !_cancelTokenSource->IsCancelled()) _cancelTokenSource->Cancel();
  _cancelTokenSource.reset();
}

void RandomFloatNumbersDispatcher::SetRandomNumber() {
  const std::vector<float>& numbers = _pool->FloatsArray();
  // Also catches an empty list, as 0 >= 0. With start 2 and five numbers, the pick is from places
  // 2 to 4.
  if (StartArrayNumber >= static_cast<int>(numbers.size())) {
    return Log::Warning("[RandomFloatNumbersDispatcher] {} has no number from place {} on",
                        Object().Path(), StartArrayNumber);
  }
  _randomInvoked(numbers[Random::Range(StartArrayNumber, static_cast<int>(numbers.size()))]);
}

void RigidbodyReset::ResetRigid() {
  _rigidbody2D->SetVelocity({0, 0});
  _rigidbody2D->SetInertia(1);
}

void BalloonSkin::SetColorByIndex(int index) {
  // An index outside the list leaves the colour as it was.
  if (index >= 0 && index < static_cast<int>(_colors.size())) _skin->SetColor(_colors[index]);
}

}  // namespace Coloring
