// The night sky's strip of stars: a few pieces side by side that keep up with the camera, the one
// left behind jumping ahead; they fade in when night falls and out when day comes.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "games/boats/sea/PiecesRow.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

class PoolingStars : public PiecesRow {
 public:
  void ActivateStars();
  void DeactivateStars();

 private:
  void OnCreate() override;
  void OnFrame() override { Recycle(); }
  void OnQuit() override;
  Task<> Fade(Color to, bool active);
  void SetPiecesActive(bool active);

  Ref<Vehicles::Sound> _sound;
  float _transition = 3;
  std::shared_ptr<Material> _changeMaterial;
  Color _initColor{1, 1, 1, 1}, _toColor{0, 0, 0, 0};
  Task<> _chmRoutine;

  ENGINE_COMPONENT(PoolingStars, PiecesRow,
                   Fields(_sound, (_transition, AtLeast(0)), _changeMaterial, _initColor, _toColor),
                   Operations(ActivateStars, DeactivateStars));
};

}  // namespace Boats
