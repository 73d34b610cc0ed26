/*
 * Deals places and rotations to items, one for each call. The series keep a cursor or the last
 * place between calls, so the order of calls decides who gets what, and the lists start again when
 * they run out. The grid first needs its cells, which `Setup` computes through `CellGrid` and
 * flattens into one list.
 */
#include "kit/transform/Placement.h"

namespace VezodOdod::CoreFramework {

// With a beginning of (0, 0) and a distance of (2, 0), the items land at x 0, 2, 4 and so on.
void ConfigurePositionByDistance::ConfigurePosition(Ref<SceneObject> item) {
  item->SetPosition(_lastPosition ? *_lastPosition + _distancePosition : _beginPosition);
  _lastPosition = item->Position();
}

void ConfigurePositionByPoints::ConfigurePosition(Ref<SceneObject> item) {
  // Checked before use, so an index loaded from data that is past the end also starts over. The
  // list must hold a point, as `at` throws on an empty one.
  if (_currentPointId >= std::ssize(_positionPoints)) _currentPointId = 0;
  PutAt(*item, _positionPoints.at(_currentPointId++), _isLocal);
}

void ConfigurePositionInBounds::ConfigurePosition(Ref<SceneObject> item) {
  Vec2 center = (_targetTransform ? *_targetTransform : Object()).Position();
  // A share for each axis from the centre: a size of (4, 2) reaches 2 to either side and 1 up or
  // down.
  Vec2 share{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
  item->SetPosition({center + share * _size, 0});
}

void CellGrid::Build() {
  for (size_t row = 0; row < _cellPoints.size(); ++row) {
    for (size_t column = 0; column < _cellPoints[row].size(); ++column) {
      // The radius is the full spacing between cells: at 3, row 1 and column 2 give (6, 3).
      _cellPoints[row][column] = _cellRadius * Vec2(column, row);
    }
  }
}

void ConfigureGridPositions::Setup() {
  // Clears the earlier cells, or a second `Setup` would append the grid again.
  Dispose();
  auto [rows, columns] = _gridData->GetDimension();
  CellGrid grid(rows, columns, _gridData->CellSize());
  grid.Build();
  for (const auto& row : grid.GetCellPositions())
    _listCell.insert(_listCell.end(), row.begin(), row.end());
  // Half the span between the outermost cells: 3 columns and 2 rows of size 2 give (-2, -1).
  Object().SetPosition({-0.5f * _gridData->CellSize() * Vec2(columns - 1, rows - 1), 0});
}

void ConfigureGridPositions::ConfigurePosition(Ref<SceneObject> item) {
  // Also keeps the modulo below from dividing by zero.
  if (_listCell.empty()) return;
  item->SetLocalPosition({_listCell[_currentIndex], 0});
  _currentIndex = (_currentIndex + 1) % _listCell.size();
}

void ConfigureGridPositions::Dispose() {
  _listCell.clear();
  _currentIndex = 0;
}

void ConfigureRotationByValues::ConfigurePosition(Ref<SceneObject> item) {
  // `Dispose` shuffles as well as rewinds, so the last angle of one pass may come first in the
  // next.
  if (_currentRotationId >= std::ssize(_rotationValues)) Dispose();
  item->SetAngles(_rotationValues.at(_currentRotationId++));
}

void ConfigureRotationByValues::Dispose() {
  _currentRotationId = 0;
  Random::Shuffle(_rotationValues);
}

}  // namespace VezodOdod::CoreFramework
