#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/view/Camera.h"

namespace Jumblo {

// Lifts its rectangle clear of the system's bar on the widest phones.
class DockSafeArea : public Component {
  void OnFirstFrame() override {
    if (Camera::Main()->Aspect() > WideAspect) {
      RectTransform::Of(Object()).SetAnchoredPosition({0, upY});
    }
  }

  static constexpr float WideAspect = 2.15f;

  float upY = 0;

  ENGINE_COMPONENT(DockSafeArea, Component, Fields(upY));
};

}  // namespace Jumblo
