#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"

namespace BookPlayer {

// The window of popups, the shade behind it and the boards of the popup games. The popup's camera
// shows and hides it.
class PopupCanvas : public Component {
 public:
  // The one board of that class below it, active or not.
  template <class Board>
  Ref<Board> GetBoard() const {
    return Object().GetComponentInChildren<Board>(Search::All);
  }

  // Draws the window and its boards that much smaller than their design.
  void SetWindowScale(float scale) {
    Ref<CanvasScaler> scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    if (!scaler) return;
    if (!_designReference) _designReference = scaler->ReferenceResolution();
    scaler->SetReferenceResolution(*_designReference / scale);
  }

  Ref<Canvas> canvas, fadeCanvas;
  Ref<CanvasGroup> fade;
  Ref<RectTransform> window;

 private:
  std::optional<Vec2> _designReference;

  ENGINE_COMPONENT(PopupCanvas, Component, Fields(canvas, fadeCanvas, fade, window));
};

}  // namespace BookPlayer
