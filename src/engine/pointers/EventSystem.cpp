/*
 * Follows each finger from touch to release and turns what it does into pointer events, with the
 * wheel's beside them. Once a frame `Dispatch` drops the presses that ended in the frame before,
 * advances the rest and then starts one for each new touch. A press first finds what is under the
 * finger and updates the hover, then begins, moves or ends. It sends the same `PointerEvent`
 * throughout, so what a handler changes in it steers the steps that follow.
 */
#include "engine/pointers/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Roster.h"
#include "engine/scene/Application.h"
#include "engine/scene/Notify.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

using enum PointerEventType;
using Pointers::FindHandler;

// One finger's way through the events.
class Press {
 public:
  Press(EventSystem& system, const Touch& touch)
      : _system(system), _event{.pointerId = touch.fingerId, .pressPosition = touch.position} {}

  const PointerEvent& Latest() const { return _event; }
  bool IsOver() const { return _over; }

  void Advance() {
    const Touch* touch = Input::FindTouch(_event.pointerId);
    // A finger that is no longer listed ends like a cancelled one. Position and hit keep their
    // last values, since nothing is aimed anew.
    if (!touch || touch->phase == TouchPhase::Canceled || !IsHeard()) {
      _event.cancelled = true;
      _event.delta = {};
      return End();
    }
    _event.position = touch->position;
    _event.delta = touch->delta;
    Aim();
    if (touch->phase == TouchPhase::Began) return Begin();
    if (touch->delta != Vec2()) Move();
    // After the move, so that a finger that moved and was lifted in one frame gives its last drag
    // before the up.
    if (touch->IsOver()) End();
  }

 private:
  bool IsHeard() const { return _system && _system->IsActiveAndEnabled(); }
  void Send(Ref<SceneObject> object, PointerEventType type) {
    _event.used = false;
    Pointers::Send(object, type, _event);
  }

  void Aim() {
    static std::vector<PointerHit> hits;
    Raycaster::RaycastAll(_event, hits);
    _event.hit = hits.empty() ? PointerHit() : hits.front();
    Hover(_event.hit.object);
  }

  // `_entered` holds the hovered object and its parents. When the finger goes from child A to its
  // sibling B under P, [A, P] loses A, keeps P and becomes [B, P]: one exit, one enter, and
  // nothing for P.
  void Hover(Ref<SceneObject> target) {
    std::erase_if(_entered, [&](const Ref<SceneObject>& object) {
      if (object && target && target->IsInside(*object)) return false;
      Send(object, Exit);
      return true;
    });
    // Innermost first, which is the order of the exits too.
    for (size_t place = 0; target; ++place) {
      // The parent is read before the handler runs, so a handler that moves the object elsewhere
      // does not divert this walk.
      Ref<SceneObject> object = std::exchange(target, target->Parent());
      if (std::ranges::find(_entered, object) != _entered.end()) continue;
      _entered.insert(_entered.begin() + std::min(place, _entered.size()), object);
      Send(object, Enter);
    }
  }

  void Begin() {
    Ref<SceneObject> target = _event.hit.object;
    _event.pressHit = _event.hit;
    _event.eligibleForClick = true;
    // The hover's handlers have just run and may have destroyed the system.
    if (_system) _system->Select(NearestSelectable(target));

    _clicked = FindHandler(target, Click);
    // The whole chain is searched for a down before a click is considered, so a parent with a down
    // handler is pressed rather than a nearer child that only takes clicks. That child still gets
    // its click, through `_clicked`.
    for (PointerEventType type : {Down, Click, Up}) {
      if (!_event.pressed) _event.pressed = FindHandler(target, type);
    }
    Send(_event.pressed, Down);

    // Only after the down, whose handler may already have chosen who gets the drag.
    for (PointerEventType type : {Drag, BeginDrag}) {
      if (!_event.dragged) _event.dragged = FindHandler(target, type);
    }
    Send(_event.dragged, InitializeDrag);
  }

  // Passes over disabled handlers and runs off the top to null, with which `Select` clears the
  // selection.
  static Ref<SceneObject> NearestSelectable(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
      auto handler = object->GetComponent<SelectionHandler>().As<Component>();
      if (handler && handler->IsActiveAndEnabled()) break;
    }
    return object;
  }

  void Move() {
    if (!_event.dragged || !IsHeard()) return;
    if (!_event.dragging) {
      // Measured from the press and not from frame to frame: at 3 pixels a frame, a threshold of
      // 10 is reached in the fourth.
      Vec2 travel = _event.position - _event.pressPosition;
      if (_event.useDragThreshold && !EventSystem::IsDrag(travel, _system->DragThreshold())) return;
      Send(_event.dragged, BeginDrag);
      _event.dragging = true;
    }
    // A button in a scroll view gets its up here, once: `pressed` is then empty, and sending to
    // nothing does nothing, here and in `End`.
    if (_event.pressed != _event.dragged) {
      _event.eligibleForClick = false;
      Send(_event.pressed, Up);
      _event.pressed = {};
    }
    // Also when a parent took the press with the drag: the child under the finger was not tapped.
    if (_clicked != _event.dragged) _event.eligibleForClick = false;
    Send(_event.dragged, Drag);
  }

  void End() {
    _over = true;
    // Before the click is decided, so an up handler can still clear `eligibleForClick`.
    Send(_event.pressed, Up);
    if (!_event.cancelled) {
      // An object that takes both click and drag can be clicked even after a drag, and then no
      // drop is sent.
      if (_event.eligibleForClick && _clicked &&
          _clicked == FindHandler(_event.hit.object, Click)) {
        Send(_clicked, Click);
      } else if (_event.dragging) {
        Send(FindHandler(_event.hit.object, Drop), Drop);
      }
    }
    if (_event.dragging) Send(_event.dragged, EndDrag);
    Hover({});
  }

  Ref<EventSystem> _system;
  PointerEvent _event;
  Ref<SceneObject> _clicked;
  std::vector<Ref<SceneObject>> _entered;
  bool _over = false;
};

// Each press stays in one place for its whole life, so that `LivePointer` can hand out its event.
std::vector<std::unique_ptr<Press>> presses;

// Works on an event of its own, so it needs no finger down and leaves the presses as they are.
void SendWheel() {
  PointerEvent event{.position = Input::PointerPosition(), .scrollDelta = Input::WheelDelta()};
  if (event.scrollDelta == Vec2() || !EventSystem::Current()) return;
  static std::vector<PointerHit> hits;
  Raycaster::RaycastAll(event, hits);
  if (hits.empty()) return;
  event.hit = hits.front();
  Pointers::Send(FindHandler(event.hit.object, Scroll), Scroll, event);
}

void Dispatch() {
  std::erase_if(presses, [](const auto& press) { return press->IsOver(); });
  for (auto& press : presses) press->Advance();
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    // Asked for each finger, since the one before may have switched it off.
    if (auto system = EventSystem::Current()) {
      // Listed before it advances, so that handlers of the down already find it with
      // `LivePointer`.
      presses.push_back(std::make_unique<Press>(*system, touch));
      presses.back()->Advance();
    }
  }
  SendWheel();
}

const FrameStep dispatch(Phase::Pointers, Dispatch);
// Presses hold references to scene objects, which are let go here instead of when statics are
// destroyed.
const FrameStep forget(Phase::Shutdown, [] { presses.clear(); });

}  // namespace

EventSystem::EventSystem() { Roster<EventSystem>::Join(*this); }

Ref<EventSystem> EventSystem::Current() {
  Ref<EventSystem> oldest;
  Roster<EventSystem>::ForEachEnabled([&](EventSystem& system) {
    if (!oldest) oldest = system;
  });
  return oldest;
}

bool EventSystem::IsDrag(Vec2 travel, int threshold) {
  // The larger wins: at 96 dpi a twelfth of an inch is 8 pixels and the usual 10 holds, at 480 dpi
  // it is 40.
  constexpr float LeastInches = 1 / 12.f;
  return length(travel) >= std::max<float>(threshold, LeastInches * Screen::Dpi());
}

const PointerEvent* EventSystem::LivePointer(int pointerId) {
  for (const auto& press : presses) {
    if (press->Latest().pointerId == pointerId) return &press->Latest();
  }
  return nullptr;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
  const PointerEvent* pointer = LivePointer(pointerId);
  return pointer && pointer->hit;
}

bool EventSystem::IsPointerOverObject() const {
  return std::ranges::any_of(presses, [](const auto& press) { return !!press->Latest().hit; });
}

void EventSystem::Select(Ref<SceneObject> object) {
  if (object == _selected) return;
  // `_selected` is already the new object when the old one is told, so its handler can read it or
  // select something else.
  Notify(std::exchange(_selected, object), "a selection handler", &SelectionHandler::OnSelected,
         false);
  // The one that lost the selection may have passed it on.
  if (object == _selected)
    Notify(object, "a selection handler", &SelectionHandler::OnSelected, true);
}

}  // namespace engine
