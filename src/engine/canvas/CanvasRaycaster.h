#pragma once

#include "engine/pointers/Raycaster.h"

namespace engine {

// Finds the topmost graphic of the canvas beside it. Every canvas gives itself one; disable it to
// make a canvas deaf.
class CanvasRaycaster : public Raycaster {
 public:
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;
  bool FindsInterface() const override { return true; }

  ENGINE_COMPONENT(CanvasRaycaster, Raycaster);
};

}  // namespace engine
