#include "engine/Engine.h"

namespace BrioGame {

// Clouds that drift left a fixed step a frame and come back in from the right.
class CloudsPooling : public Component {
  void OnFrame() override {
    for (auto& cloud : _clouds) {
      if (!cloud) continue;
      Vec3 place = cloud->LocalPosition();
      place.x -= _speed;
      if (place.x <= -_createPosition) place.x = _createPosition;
      cloud->SetLocalPosition(place);
    }
  }

  float _speed = 0.05f, _createPosition = 55;
  std::vector<Ref<SceneObject>> _clouds;

  ENGINE_COMPONENT(CloudsPooling, Component, Fields(_speed, _createPosition, _clouds));
};

}  // namespace BrioGame
