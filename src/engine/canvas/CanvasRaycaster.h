#pragma once

#include "engine/pointers/Raycaster.h"

namespace engine {

// Finds the topmost graphic that the canvas beside it draws. Every canvas gives itself one; disable
// it to let all touches through.
class CanvasRaycaster : public Raycaster {
 public:
  void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;
  bool FindsInterface() const override { return true; }

  ENGINE_COMPONENT(CanvasRaycaster, Raycaster);
};

}  // namespace engine
