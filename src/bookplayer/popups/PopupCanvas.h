#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"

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

  Ref<Canvas> canvas, fadeCanvas;
  Ref<CanvasGroup> fade;
  Ref<RectTransform> window;

 private:
  ENGINE_COMPONENT(PopupCanvas, Component, Fields(canvas, fadeCanvas, fade, window));
};

}  // namespace BookPlayer
