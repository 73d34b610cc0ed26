/*
 * Lays pieces out around the viewer, then moves at most one per call from the trailing end to the
 * leading one. `MakePieces` records the start positions from which `Recycle` measures travel, so
 * it has to run first. Switching the moved piece on is left to the caller.
 */
#include "games/boats/sea/PiecesRow.h"

#include "games/boats/voyage/BoatsManager.h"

namespace Boats {

Ref<SceneObject> PiecesRow::Viewer() { return BoatsManager::viewer(); }

void PiecesRow::MakePieces() {
  Ref<SceneObject> viewer = Viewer();
  const float x0 = viewer ? viewer->Position().x : Object().Position().x;
  const float y = Object().Position().y;
  _pieces.clear();
  if (!templates.empty()) {
    for (int i = 0; i < count; ++i) {
      const auto& pick = templates[Random::Range(0, static_cast<int>(templates.size()))];
      if (!pick) continue;
      Ref<SceneObject> piece = Instantiate(pick, Ref<SceneObject>(&Object()));
      // Three pieces 50 apart with the viewer at 0 land at -50, 0 and 50. A null template leaves
      // its slot empty.
      piece->SetPosition({x0 - interval * (count * 0.5f - 0.5f) + i * interval, y, 0});
      _pieces.push_back(piece);
    }
  }
  _tInitPosX = Object().Position().x;
  _cInitPosX = x0;
}

Ref<SceneObject> PiecesRow::Recycle() {
  Ref<SceneObject> viewer = Viewer();
  if (!viewer) return {};
  // Travel relative to the row, so a row moving along with the camera never recycles. With those
  // three pieces, offset 51 sends the one at -50 to 100; the next move waits until the offset
  // passes 101 or drops below 1.
  const float offset = (viewer->Position().x - _cInitPosX) - (Object().Position().x - _tInitPosX);
  if (std::abs(offset - _lastPositionX) <= interval) return {};
  _direction = offset > _lastPositionX ? 1 : -1;
  _lastPositionX = offset;
  if (_pieces.empty()) return {};
  Ref<SceneObject> rightmost = _pieces.front(), leftmost = _pieces.front();
  for (const auto& piece : _pieces) {
    if (piece->Position().x > rightmost->Position().x) rightmost = piece;
    if (piece->Position().x < leftmost->Position().x) leftmost = piece;
  }
  Ref<SceneObject> moved = _direction > 0 ? leftmost : rightmost;
  const float x =
      _direction > 0 ? rightmost->Position().x + interval : leftmost->Position().x - interval;
  moved->SetPosition({x, moved->Position().y, moved->Position().z});
  return moved;
}

}  // namespace Boats
