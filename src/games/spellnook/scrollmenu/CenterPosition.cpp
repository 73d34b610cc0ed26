#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace Spellnook {

// Stands its object at the middle of the screen's bottom edge, on the main camera's near plane, as
// the screen's shape was when it came.
class CenterPosition : public Component {
 private:
  void OnFirstFrame() override {
    Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    float middle = static_cast<float>(camera->PixelSize().x / 2);
    Object().SetPosition(camera->ScreenToWorld(Vec3(middle, 0, camera->Near())));
  }

  ENGINE_COMPONENT(CenterPosition, Component);
};

}  // namespace Spellnook
