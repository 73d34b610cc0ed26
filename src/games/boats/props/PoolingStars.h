// The night sky's strip of stars: a few pieces side by side that keep up with the camera, the one
// left behind jumping ahead; they fade in when night falls and out when day comes.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "games/vehicles/sounds/Sound.h"

namespace Boats {

class PoolingStars : public Component {
 public:
  void ActivateStars();
  void DeactivateStars();

  const std::vector<Ref<SceneObject>>& Pieces() const { return _pieces; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnQuit() override;
  Task<> Fade(Color to, bool active);
  void SetPiecesActive(bool active);
  Ref<SceneObject> Viewer() const;

  std::vector<Ref<SceneObject>> templates;
  int count = 3;
  float interval = 50;
  Ref<Vehicles::Sound> _sound;
  std::vector<Ref<SceneObject>> _pieces;
  float _tInitPosX = 0, _cInitPosX = 0, _lastPositionX = 0;
  int _direction = 1;
  float _transition = 3;
  std::shared_ptr<Material> _changeMaterial;
  Color _initColor{1, 1, 1, 1}, _toColor{0, 0, 0, 0};
  Task<> _chmRoutine;

  ENGINE_COMPONENT(PoolingStars, Component,
                   Fields(templates, (count, AtLeast(1)), (interval, AtLeast(0.1)), _sound,
                          (_transition, AtLeast(0)), _changeMaterial, _initColor, _toColor),
                   Operations(ActivateStars, DeactivateStars));
};

}  // namespace Boats
