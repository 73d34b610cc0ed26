#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace engine {

// Raises `Clicked` when a finger is pressed and lifted on it.
//
//   Button: {Clicked: [{target: /Popup, call: SetActive, with: false}]}
class Button : public Selectable, public PointerClickHandler {
 public:
  // Does what a tap does: nothing unless it is enabled and interactable.
  void Click() {
    if (Responds()) Clicked();
  }
  void OnPointerClick(PointerEvent&) override { Click(); }

  Event<> Clicked;

  ENGINE_COMPONENT(Button, Selectable, Fields(Clicked), Operations(Click));
};

}  // namespace engine
