/*
 * Routes touches to registered targets and remembers, for each target, which fingers it accepted.
 * A new touch is raycast into the scene and offered to the targets it hits; those that accept it
 * get the finger stored in their registration, and later moves and ends are matched against those
 * stored fingers. Targets may register, leave or destroy things from inside their own calls, so
 * the loops look registrations up again or recheck bounds after calling out. Each step drops dead
 * targets, delivers touches, then applies the queued removals.
 */
#include "games/boats/touch/TouchTargetDispatcher.h"

#include "engine/render/view/Camera.h"
#include "games/vehicles/track/TouchSystem.h"

namespace Boats {

using Vehicles::Reusable::Touchable::IDragTouchable;
using Vehicles::Reusable::Touchable::TouchSystem;

bool TouchTargetInfo::IsClick() const {
  // Both limits are strict: on a screen 1000 pixels high, a touch held 0.1 seconds and moved 99
  // pixels is a click, one moved 100 is not. The distance runs to the last recorded position, not
  // along the finger's path.
  return Time::Now() - _startTime < ClickDelayMax &&
         glm::distance(StartPos, Position) < 0.1f * static_cast<float>(Screen::Height());
}

void TouchTargetDispatcher::OnCreate() { Instance = this; }

int TouchTargetDispatcher::IndexOf(const Ref<ITouchTarget>& target) const {
  for (size_t i = 0; i < _registrations.size(); ++i) {
    // An empty reference matches nothing, not even a registration whose target is gone.
    if (_registrations[i].target && _registrations[i].target == target) return static_cast<int>(i);
  }
  return -1;
}

void TouchTargetDispatcher::AddTargetedDelegate(Ref<ITouchTarget> intarget, int inTouchPriority,
                                                bool inswallowsTouches) {
  if (!intarget) return;
  // Disabled and enabled again before the step: it stays.
  std::erase(targetedHandlersToDel, intarget);
  // A target already registered keeps its place, priority, swallow flag and tracked fingers; the
  // new arguments are ignored.
  if (IndexOf(intarget) >= 0) return;
  // Stops at the first strictly greater priority, which keeps the list sorted and equals in order
  // of arrival: adding 5 to 0, 5, 9 puts it just before the 9.
  auto at = std::ranges::find_if(_registrations, [&](const Registration& each) {
    return each.info.touchPriority > inTouchPriority;
  });
  TouchTargetInfo info;
  info.touchPriority = inTouchPriority;
  info.swallowsTouches = inswallowsTouches;
  _registrations.insert(at, {intarget, info});
}

void TouchTargetDispatcher::RemoveDelegate(Ref<ITouchTarget> intarget) {
  // Only queued, because erasing here would shift the list under a loop that is calling this
  // target. Until the step applies it, the target still gets touches.
  targetedHandlersToDel.push_back(intarget);
}

void TouchTargetDispatcher::Register(ITouchTarget& target, int priority) {
  if (Instance) Instance->AddTargetedDelegate(Ref<ITouchTarget>(&target), priority, false);
}

void TouchTargetDispatcher::Unregister(ITouchTarget& target) {
  if (Instance) Instance->RemoveDelegate(Ref<ITouchTarget>(&target));
}

// Takes effect at once, unlike RemoveDelegate, so the touch loops must cope with the list emptying
// during a call.
void TouchTargetDispatcher::RemoveAllDelegates() { _registrations.clear(); }

std::vector<Ref<ITouchTarget>> TouchTargetDispatcher::Targets() const {
  std::vector<Ref<ITouchTarget>> targets;
  for (const Registration& each : _registrations) {
    if (each.target) targets.push_back(each.target);
  }
  return targets;
}

void TouchTargetDispatcher::Step() {
  // Destroyed targets are dropped; nothing calls them.
  std::erase_if(_registrations, [](const Registration& each) { return !each.target; });
  if (!_registrations.empty()) MakeDetectionTouch();
  // The queue is moved out and cleared before it is applied. A target queued twice, or already
  // gone, is simply not found the second time.
  std::deque<Ref<ITouchTarget>> removals = std::move(targetedHandlersToDel);
  targetedHandlersToDel.clear();
  for (const Ref<ITouchTarget>& target : removals) {
    if (int index = IndexOf(target); index >= 0)
      _registrations.erase(_registrations.begin() + index);
  }
}

void TouchTargetDispatcher::MakeDetectionTouch() {
  for (const Touch& touch : Input::Touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        TouchBegan(touch);
        break;
      case TouchPhase::Moved:
        TouchMoved(touch.position, touch.fingerId);
        break;
      case TouchPhase::Ended:
        TouchEnded(touch.position, touch.fingerId);
        break;
      case TouchPhase::Canceled:
        TouchCanceled(touch.position, touch.fingerId);
        break;
      // Other phases need no call: an accepted finger stays in its slot until it ends or is
      // cancelled.
      default:
        break;
    }
  }
}

LayerMask TouchTargetDispatcher::Mask() {
  // The mask is settled on the first call and kept. One set in the scene wins; a default one is
  // replaced by the drag system's mask if that system exists by then.
  if (!_touchMaskSet && _touchMask == LayerMask()) {
    if (Ref<TouchSystem> drags = TouchSystem::instance) _touchMask = drags->touchMask;
  }
  _touchMaskSet = true;
  return _touchMask;
}

bool TouchTargetDispatcher::TouchBegan(const Touch& touch) {
  // Contacts wider than the filter are ignored; at the default of 100, a radius of 120 reaches no
  // target.
  if (touch.radius > touchRadiusFilter) return false;
  Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  Ray ray = camera->ScreenRay(touch.position);
  std::vector<RayHit> hits =
      Physics::RaycastAll(Vec2(ray.origin), Vec2(ray.direction), INFINITY, Mask());
  if (hits.empty()) return false;
  std::vector<Ref<ITouchTarget>> targets;
  for (const RayHit& hit : hits) {
    if (Ref<IDragTouchable> drag = hit.collider->Object().GetComponent<IDragTouchable>();
        drag && drag->IsEnabled()) {
      // Targets are gathered before any is called, so a drag target found in the last hit still
      // leaves all of them untold.
      return false;
    }
    // Each target on the object hears it: the sea both pushes the boat and splashes.
    for (const Ref<ITouchTarget>& target : hit.collider->Object().GetComponents<ITouchTarget>())
      targets.push_back(target);
  }
  return TouchBeganOver(targets, touch.position, touch.fingerId);
}

bool TouchTargetDispatcher::TouchBeganOver(const std::vector<Ref<ITouchTarget>>& hits,
                                           Vec2 position, int fingerId) {
  for (const Ref<ITouchTarget>& hit : hits) {
    if (!hit) continue;
    for (size_t i = 0; i < _registrations.size(); ++i) {
      Registration& each = _registrations[i];
      if (!each.target || each.target != hit) continue;
      if (!each.target->TouchBegan(position, fingerId)) continue;
      // The call may have registered others: find this one again.
      int index = IndexOf(hit);
      if (index < 0) break;
      i = static_cast<size_t>(index);
      TouchTargetInfo& info = _registrations[i].info;
      info.StartPos = info.Position = position;
      info._startTime = Time::Now();
      // With all ten slots taken, a further finger is not stored, so this target gets no later
      // calls for it.
      if (info.curTouchNumber < TouchTargetInfo::MaxFingers) {
        info.fingerId[info.curTouchNumber++] = fingerId;
      }
      if (info.swallowsTouches) break;
    }
  }
  // True means the touch was the dispatcher's to offer, even if every target declined it.
  return true;
}

void TouchTargetDispatcher::TouchMoved(Vec2 position, int fingerId) {
  for (size_t i = 0; i < _registrations.size(); ++i) {
    _registrations[i].info.Position = position;
    Ref<ITouchTarget> target = _registrations[i].target;
    int tracked = _registrations[i].info.curTouchNumber;
    for (int slot = 0; slot < tracked && target; ++slot) {
      if (_registrations[i].info.fingerId[slot] == fingerId) target->TouchMoved(position, fingerId);
      // The call may have emptied the list, and the next pass of the loop would index past its
      // end.
      if (i >= _registrations.size()) return;
    }
  }
}

void TouchTargetDispatcher::TouchEnded(Vec2 position, int fingerId) {
  EndTouch(position, fingerId, false);
}

void TouchTargetDispatcher::TouchCanceled(Vec2 position, int fingerId) {
  EndTouch(position, fingerId, true);
}

void TouchTargetDispatcher::EndTouch(Vec2 position, int fingerId, bool canceled) {
  for (size_t i = 0; i < _registrations.size(); ++i) {
    Ref<ITouchTarget> target = _registrations[i].target;
    int slot = 0;
    while (i < _registrations.size() && slot < _registrations[i].info.curTouchNumber) {
      TouchTargetInfo& info = _registrations[i].info;
      if (info.fingerId[slot] != fingerId) {
        ++slot;
        continue;
      }
      // Worked out before the target is called, since that call may remove the registration this
      // reads.
      bool click = !canceled && info.IsClick();
      // Closes the gap so the used slots stay contiguous: ending 7 in 4, 7, 9 leaves 4, 9 with a
      // count of 2. The slot index is not advanced, because the 9 now sits there and is still to
      // be checked.
      std::copy(info.fingerId.begin() + slot + 1, info.fingerId.begin() + info.curTouchNumber,
                info.fingerId.begin() + slot);
      --info.curTouchNumber;
      if (!target) continue;
      if (canceled) {
        target->TouchCanceled(position, fingerId);
      } else {
        target->TouchEnded(position, fingerId);
        // The ended call may have destroyed the target, so it is tested again before the click.
        if (click && target) target->TouchClick(position, fingerId);
      }
    }
  }
}

void TouchTargetDispatcher::MakeDetectionMouse() {
  Vec2 pointer = Input::PointerPosition();
  constexpr int MouseFinger = 1;
  if (Input::WasPointerPressed()) {
    // A second press with no release seen since the first cancels the held finger instead of
    // beginning another.
    if (_mouseReleased) {
      Touch press;
      press.position = pointer;
      press.fingerId = MouseFinger;
      press.phase = TouchPhase::Began;
      if (TouchBegan(press)) _mouseReleased = false;
    } else {
      TouchCanceled(pointer, MouseFinger);
    }
  }
  if (Input::IsPointerDown()) TouchMoved(pointer, MouseFinger);
  // Handled after the press, so a press and release within one frame still begin before they end.
  if (Input::WasPointerReleased()) {
    _mouseReleased = true;
    TouchEnded(pointer, MouseFinger);
  }
}

}  // namespace Boats
