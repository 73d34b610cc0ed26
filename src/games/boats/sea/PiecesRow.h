// A row of pieces side by side that keeps up with the camera: whenever the camera has travelled a
// piece's width past the row, the piece left behind jumps to the far end. The night's stars and
// the sea's background tiles are such rows.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Boats {

class PiecesRow : public Component {
 public:
  const std::vector<Ref<SceneObject>>& Pieces() const { return _pieces; }

 protected:
  // `count` copies of random templates under the row, centred on the camera, `interval` apart.
  void MakePieces();
  // The piece moved, if the camera went far enough since the last move.
  Ref<SceneObject> Recycle();
  static Ref<SceneObject> Viewer();

  std::vector<Ref<SceneObject>> templates;
  int count = 3;
  float interval = 50;
  std::vector<Ref<SceneObject>> _pieces;
  float _tInitPosX = 0, _cInitPosX = 0, _lastPositionX = 0;
  int _direction = 1;

  ENGINE_COMPONENT(PiecesRow, Component,
                   Fields(templates, (count, AtLeast(0)), (interval, AtLeast(0.1))));
};

}  // namespace Boats
