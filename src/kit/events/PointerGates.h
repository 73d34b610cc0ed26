// A proxy raises what a finger does to its object, with the finger's place on the screen. A gate is
// wired to it, asks its filter, converts the place and raises it again:
//
//   - DragProxy: {dragging: [{call: Dragging}]}
//   - Drag: {filter: ., valueTransferer: /Camera, dragging: [{call: PositionSetter.SetPosition}]}
#pragma once

#include "kit/events/TypedEvents.h"
#include "kit/filters/Filters.h"
#include "kit/utils/ScreenSpace.h"

namespace VezodOdod::CoreFramework {

// Holds the filter, the converter and the path through them; a derived gate adds its event and a
// method under the name by which it is wired.
class PositionGate : public Component {
 protected:
  PositionGate() = default;

  // `position` comes in as the proxy gave it, and `event` gets what `_valueTransferer` makes of
  // it. Both references are used directly, so they must be set.
  void Pass(Vec2 position, const OrrinVector2Event& event);

 private:
  // One filter here, where `ContactGate` takes a list.
  Ref<IFilterBehaviour> _filter;
  Ref<IPointTransferer> _valueTransferer;

  ENGINE_COMPONENT(PositionGate, Component, Fields(_filter, _valueTransferer));
};

// Raises its event in each frame in which a finger comes down anywhere on the screen, on an object
// or not: for what waits for a child who has stopped playing.
class AnyTouchProxy : public Component {
 private:
  // Looks only for touches in the `Began` phase, so a finger that stays down or moves raises
  // nothing further.
  void OnFrame() override;

  Event<> _touchBegan;

  ENGINE_COMPONENT(AnyTouchProxy, Component, Fields(_touchBegan));
};

inline namespace TapModule {

// Raises the unconverted position with no filter asked; wiring it to `PointerDown` adds both.
class PointerDownProxy : public Component, public PointerDownHandler {
  void OnPointerDown(PointerEvent& event) override { _pointerDown(event.position); }

  OrrinVector2Event _pointerDown;

  ENGINE_COMPONENT(PointerDownProxy, Component, Fields(_pointerDown));
};

class PointerUpProxy : public Component, public PointerUpHandler {
  void OnPointerUp(PointerEvent& event) override { _pointerUp(event.position); }

  OrrinVector2Event _pointerUp;

  ENGINE_COMPONENT(PointerUpProxy, Component, Fields(_pointerUp));
};

// Speaks to two kinds of listener: `_onPointerClick` is a field wired in data and carries the
// position, while `PointerClick` is not among the fields and is joined from code.
class PointerClickProxy : public Component, public PointerClickHandler {
 public:
  // With the object's name, after the wired event.
  Event<std::string> PointerClick;

 private:
  void OnPointerClick(PointerEvent& event) override;

  OrrinVector2Event _onPointerClick;

  ENGINE_COMPONENT(PointerClickProxy, Component, Fields(_onPointerClick));
};

struct IPointDownBehaviour {
  virtual ~IPointDownBehaviour() = default;
  virtual void PointingDown(Vec2 position) = 0;
};

// The usual partner of `PointerDownProxy`, whose event is wired to `PointingDown`.
class PointerDown : public PositionGate, public IPointDownBehaviour {
 public:
  void PointingDown(Vec2 position) override { Pass(position, _pointingDown); }

 private:
  OrrinVector2Event _pointingDown;

  ENGINE_COMPONENT(PointerDown, PositionGate, Fields(_pointingDown), Operations(PointingDown));
};

struct IPointUpBehaviour {
  virtual ~IPointUpBehaviour() = default;
  virtual void PointingUp(Vec2 position) = 0;
};

// Asks its filter at the moment of release, whatever `PointerDown` decided when the finger came
// down.
class PointerUp : public PositionGate, public IPointUpBehaviour {
 public:
  void PointingUp(Vec2 position) override { Pass(position, _pointingDown); }

 private:
  // Raised on release, and wired in data under this name, the same as in `PointerDown`.
  OrrinVector2Event _pointingDown;

  ENGINE_COMPONENT(PointerUp, PositionGate, Fields(_pointingDown), Operations(PointingUp));
};

struct IPointClickBehaviour {
  virtual ~IPointClickBehaviour() = default;
  virtual void ClickedOnPosition(Vec2 position) = 0;
};

// Goes with `_onPointerClick` of the proxy, which carries a position; the name sent by the proxy's
// `PointerClick` event does not fit here.
class PointerClick : public PositionGate, public IPointClickBehaviour {
 public:
  void ClickedOnPosition(Vec2 position) override { Pass(position, _onClickedOnPosition); }

 private:
  OrrinVector2Event _onClickedOnPosition;

  ENGINE_COMPONENT(PointerClick, PositionGate, Fields(_onClickedOnPosition),
                   Operations(ClickedOnPosition));
};

struct ITapBehaviour {
  virtual ~ITapBehaviour() = default;
  virtual void Tap() = 0;
};

// Stands apart from `PositionGate` because a tap carries no position: there is nothing to convert,
// and `_onTap` has no argument.
class SimpleTap : public Component, public ITapBehaviour {
 public:
  void Tap() override;

 private:
  Ref<IFilterBehaviour> _filter;
  Event<> _onTap;

  ENGINE_COMPONENT(SimpleTap, Component, Fields(_filter, _onTap), Operations(Tap));
};

}  // namespace TapModule

inline namespace DragModule {

class BeginDragProxy : public Component, public BeginDragHandler {
  void OnBeginDrag(PointerEvent& event) override { _dragBegin(event.position); }

  OrrinVector2Event _dragBegin;

  ENGINE_COMPONENT(BeginDragProxy, Component, Fields(_dragBegin));
};

// Raises the event at each `OnDrag`, so whatever is wired to it may run many times in one drag.
class DragProxy : public Component, public DragHandler {
  void OnDrag(PointerEvent& event) override { _dragging(event.position); }

  OrrinVector2Event _dragging;

  ENGINE_COMPONENT(DragProxy, Component, Fields(_dragging));
};

class EndDragProxy : public Component, public EndDragHandler {
  void OnEndDrag(PointerEvent& event) override { _dragEnded(event.position); }

  OrrinVector2Event _dragEnded;

  ENGINE_COMPONENT(EndDragProxy, Component, Fields(_dragEnded));
};

// The three drag interfaces are separate, so a component can take up one part of a drag without
// the others.
struct IBeginDragBehaviour {
  virtual ~IBeginDragBehaviour() = default;
  virtual void Begin(Vec2 position) = 0;
};

// Refusing the start does not stop the rest of the drag: `Drag` and `EndDrag` ask their own
// filters. To block a whole drag, the three need filters that agree.
class BeginDrag : public PositionGate, public IBeginDragBehaviour {
 public:
  void Begin(Vec2 position) override { Pass(position, _dragBegin); }

 private:
  OrrinVector2Event _dragBegin;

  ENGINE_COMPONENT(BeginDrag, PositionGate, Fields(_dragBegin), Operations(Begin));
};

struct IDragBehaviour {
  virtual ~IDragBehaviour() = default;
  virtual void Dragging(Vec2 position) = 0;
};

// The filter is asked at every move, so one that closes halfway stops the positions from then on,
// and one that opens again lets them continue from wherever the finger is.
class Drag : public PositionGate, public IDragBehaviour {
 public:
  void Dragging(Vec2 position) override { Pass(position, _dragging); }

 private:
  OrrinVector2Event _dragging;

  ENGINE_COMPONENT(Drag, PositionGate, Fields(_dragging), Operations(Dragging));
};

struct IEndDragBehaviour {
  virtual ~IEndDragBehaviour() = default;
  virtual void End(Vec2 position) = 0;
};

// If the filter refuses at this moment, `_dragEnd` is not raised at all, so a listener that has to
// tidy up after a drag needs a filter that still permits at the end.
class EndDrag : public PositionGate, public IEndDragBehaviour {
 public:
  void End(Vec2 position) override { Pass(position, _dragEnd); }

 private:
  OrrinVector2Event _dragEnd;

  ENGINE_COMPONENT(EndDrag, PositionGate, Fields(_dragEnd), Operations(End));
};

}  // namespace DragModule
}  // namespace VezodOdod::CoreFramework
