#pragma once

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"

namespace VelmoCore::DragAndDrop {

enum class DragType { HorizontalDrag, VerticalDrag, ComprehensiveDrag };

// Lets a finger drag its object, which trails behind and catches up once the finger rests.
class DragAndDrop : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
 public:
  // No more drag events reach it until the next press. `IsDrag` stays as it is.
  void CancelDrag() { _isCancelled = _isCancelled || _isPressed; }

  Event<> OnPointerDownHandle, OnPointerUpHandle;
  Event<> OnBeginDragHandle, OnDraggingHandle, OnEndDragHandle;
  bool IsDrag = false;

 protected:
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  virtual void OnStarted() {}
  // To where it was at the press plus `delta`, along the allowed axes.
  virtual void Move(Vec2 delta);

 private:
  void OnFirstFrame() override { OnStarted(); }

  DragType _typeOfDrag = DragType::ComprehensiveDrag;
  // Seconds that it takes to catch up.
  float _smooth = 0.5f;
  Tween _moveTween;
  Vec2 _startPressPosition, _lastObjectPosition;
  bool _isPressed = false, _isCancelled = false;

  ENGINE_COMPONENT(DragAndDrop, Component,
                   Fields(OnPointerDownHandle, OnPointerUpHandle, OnBeginDragHandle,
                          OnDraggingHandle, OnEndDragHandle, _typeOfDrag, _smooth),
                   Operations(CancelDrag));
};

}  // namespace VelmoCore::DragAndDrop
