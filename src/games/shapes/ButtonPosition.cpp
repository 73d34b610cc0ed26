/*
 * Runs once, on the first frame; without a main camera or on a narrower screen the button keeps
 * its place and size.
 */
#include "games/shapes/ButtonPosition.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/view/Camera.h"

namespace Shapes {

void ButtonPosition::OnFirstFrame() {
  Ref<Camera> camera = Camera::Main();
  if (!camera || camera->Aspect() < WideAspect) return;
  if (Ref<RectTransform> rect = GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(rectPositionButton);
    rect->SetSize(imageSize);
  }
}

}  // namespace Shapes
