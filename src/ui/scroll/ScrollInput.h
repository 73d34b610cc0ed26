#pragma once

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"

namespace VelmoCore::Scroll {

// Reports drags on its object, or on any below it, as world points. It follows one finger at a
// time. Disabling it drops the drag under way without an end.
class ScrollInput : public Component,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
 public:
  Event<Vec2> BeginScrollHandler, ContinueScrollHandler, EndScrollHandler;

 private:
  void OnDisable() override { _finger.reset(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  std::optional<int> _finger;

  ENGINE_COMPONENT(ScrollInput, Component);
};

}  // namespace VelmoCore::Scroll
